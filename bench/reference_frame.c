/* The floor the window build is judged against: what an (almost) empty SDL program costs.
 *
 * A 540x960 window at (0,0) with an SDL_Renderer; every frame polls events, clears and presents.
 * With --scene it also draws a rough stand-in for a level: a full-window background texture,
 * 60 bricks as filled rectangles and N 16x16 ball sprites that move every frame.
 *
 *   usage: reference_frame [--renderer auto|software|opengl|opengles2] [--vsync] [--cap FPS]
 *                          [--seconds S] [--scene] [--balls N] [--audio]
 *   --vsync      asks for SDL_RENDERER_PRESENTVSYNC (a virtual display has no vblank, so it may
 *                not throttle: read "fps" in the output)
 *   --cap FPS    paces frames as the game does: each is due one period after the one before
 *                was due, slept for to the nanosecond; 0 runs unpaced
 *   --seconds S  how long to run; 0 runs until SIGTERM or SIGINT (default 10)
 *   --audio      opens a sound device as the game does (44.1 kHz mono, 1024-sample chunks) and
 *                plays silence into it, so that its mixing thread costs alike
 *
 * At the end it prints one key=value line: renderer, accel, vsync_flag, cap, scene, balls,
 * frames, wall_s, fps, cpu_ms_per_s and cpu_ms_per_frame (getrusage, all threads),
 * main_cpu_ms_per_frame (the frame thread alone), audio, vmhwm_mb,
 * vmrss_mb, measure_from_s and measure_to_s (CLOCK_MONOTONIC at the start and end of the loop, so
 * that the preloaded first_present shim's log of presents can be cut to it) and
 * first_present_ms_from_init (from the start of SDL_Init; exec to first frame is
 * timed from outside by the preloaded first_present shim, alike for every program). */
#include <SDL.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>

enum { kWidth = 540, kHeight = 960, kBallSize = 16, kRows = 10, kColumns = 6 };

typedef struct {
    const char* renderer;
    int vsync;
    double cap;
    double seconds;
    int scene;
    int balls;
    int audio;
} Options;

typedef struct {
    float x, y, vx, vy;
} Ball;

typedef struct {
    SDL_Texture* background;
    SDL_Texture* ball;
    Ball* balls;
    int count;
} Scene;

static volatile sig_atomic_t stopRequested = 0;

static void RequestStop(int signal) {
    (void)signal;
    stopRequested = 1;
}

static int ParseOptions(int argc, char** argv, Options* o) {
    *o = (Options){"auto", 0, 0, 10, 0, 10, 0};
    for (int i = 1; i < argc; ++i) {
        int hasValue = i + 1 < argc;
        if (!strcmp(argv[i], "--renderer") && hasValue) {
            o->renderer = argv[++i];
        } else if (!strcmp(argv[i], "--vsync")) {
            o->vsync = 1;
        } else if (!strcmp(argv[i], "--cap") && hasValue) {
            o->cap = atof(argv[++i]);
        } else if (!strcmp(argv[i], "--seconds") && hasValue) {
            o->seconds = atof(argv[++i]);
        } else if (!strcmp(argv[i], "--scene")) {
            o->scene = 1;
        } else if (!strcmp(argv[i], "--balls") && hasValue) {
            o->balls = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--audio")) {
            o->audio = 1;
        } else {
            fprintf(stderr, "reference_frame: unknown argument %s\n", argv[i]);
            return 0;
        }
    }
    return o->balls >= 0;
}

/* The frame thread's own CPU time, without the driver's worker threads. */
static double ThreadCpuSeconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static double MonotonicSeconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static void Silence(void* user, Uint8* stream, int len) {
    (void)user;
    memset(stream, 0, (size_t)len);
}

/* A sound device as the game opens one; 0 when there is none. */
static SDL_AudioDeviceID OpenAudio(void) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec want = {0};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = Silence;
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(NULL, 0, &want, NULL, 0);
    if (device) SDL_PauseAudioDevice(device, 0);
    return device;
}

/* Sleeps until that moment of SDL's counter, to the nanosecond as the game's pacer does. */
static void SleepUntil(Uint64 deadline, double frequency) {
    Uint64 now = SDL_GetPerformanceCounter();
    if (deadline <= now) return;
    double left = (double)(deadline - now) / frequency;
    struct timespec wait = {(time_t)left, (long)((left - (double)(time_t)left) * 1e9)};
    nanosleep(&wait, NULL);
}

static double CpuSeconds(void) {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/* Peak and current resident size in MB, from /proc; -1 when it cannot be read. */
static void ResidentMb(double* peak, double* now) {
    *peak = *now = -1;
    FILE* status = fopen("/proc/self/status", "r");
    if (!status) return;
    char line[256];
    while (fgets(line, sizeof line, status)) {
        if (!strncmp(line, "VmHWM:", 6)) *peak = atof(line + 6) / 1024;
        if (!strncmp(line, "VmRSS:", 6)) *now = atof(line + 6) / 1024;
    }
    fclose(status);
}

/* Fills a texture pixel by pixel through a surface, as a game rasterizes a sprite once. */
static SDL_Texture* PaintTexture(SDL_Renderer* renderer, int w, int h,
                                 Uint32 (*paint)(int x, int y)) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return NULL;
    for (int y = 0; y < h; ++y) {
        Uint32* row = (Uint32*)((Uint8*)surface->pixels + y * surface->pitch);
        for (int x = 0; x < w; ++x) row[x] = paint(x, y);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

static Uint32 BackgroundPixel(int x, int y) {
    Uint32 red = (Uint32)(y * 255 / kHeight);
    Uint32 green = (Uint32)(x * 255 / kWidth);
    return 0xff000000u | red << 16 | green << 8 | 0x60u;
}

static Uint32 BallPixel(int x, int y) {
    int dx = x - kBallSize / 2;
    int dy = y - kBallSize / 2;
    return dx * dx + dy * dy <= 56 ? 0xffffffffu : 0;
}

/* Balls spread over the lower half, each rising at its own slant: fixed from run to run. */
static int BuildScene(SDL_Renderer* renderer, int count, Scene* scene) {
    scene->background = PaintTexture(renderer, kWidth, kHeight, BackgroundPixel);
    scene->ball = PaintTexture(renderer, kBallSize, kBallSize, BallPixel);
    scene->balls = calloc((size_t)(count ? count : 1), sizeof(Ball));
    scene->count = count;
    if (!scene->background || !scene->ball || !scene->balls) return 0;
    SDL_SetTextureBlendMode(scene->ball, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < count; ++i) {
        Ball* b = &scene->balls[i];
        b->x = (float)((i * 137) % (kWidth - 20));
        b->y = (float)(kHeight / 2 + 20 + (i * 89) % (kHeight / 2 - 40));
        b->vx = (float)(i * 7 % 11 - 5);
        b->vy = (float)(-3 - i % 4);
    }
    return 1;
}

static void DrawScene(SDL_Renderer* renderer, Scene* scene) {
    SDL_RenderCopy(renderer, scene->background, NULL, NULL);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            SDL_Rect brick = {36 + c * 80, 80 + r * 40, 68, 32};
            SDL_SetRenderDrawColor(renderer, (Uint8)(60 + r * 18), (Uint8)(200 - c * 25), 90, 255);
            SDL_RenderFillRect(renderer, &brick);
        }
    }
    for (int i = 0; i < scene->count; ++i) {
        Ball* b = &scene->balls[i];
        b->x += b->vx;
        b->y += b->vy;
        if (b->x < 0 || b->x > kWidth - kBallSize) b->vx = -b->vx;
        if (b->y < 0 || b->y > kHeight - kBallSize) b->vy = -b->vy;
        SDL_Rect at = {(int)b->x, (int)b->y, kBallSize, kBallSize};
        SDL_RenderCopy(renderer, scene->ball, NULL, &at);
    }
}

static void FreeScene(Scene* scene) {
    if (scene->background) SDL_DestroyTexture(scene->background);
    if (scene->ball) SDL_DestroyTexture(scene->ball);
    free(scene->balls);
}

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, &o)) return 2;
    const double frequency = (double)SDL_GetPerformanceFrequency();
    const Uint64 initStart = SDL_GetPerformanceCounter();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "reference_frame: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    /* SDL turns these into SDL_QUIT; ours also stop a run between two polls. */
    signal(SIGTERM, RequestStop);
    signal(SIGINT, RequestStop);
    if (strcmp(o.renderer, "auto")) SDL_SetHint(SDL_HINT_RENDER_DRIVER, o.renderer);
    SDL_Window* window = SDL_CreateWindow("reference_frame", 0, 0, kWidth, kHeight, 0);
    Uint32 flags = (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0) |
                   (!strcmp(o.renderer, "software") ? SDL_RENDERER_SOFTWARE : 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, flags) : NULL;
    Scene scene = {0};
    if (!renderer || (o.scene && !BuildScene(renderer, o.balls, &scene))) {
        fprintf(stderr, "reference_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    SDL_AudioDeviceID audio = o.audio ? OpenAudio() : 0;

    const double period = o.cap > 0 ? frequency / o.cap : 0;
    const double measureFrom = MonotonicSeconds();
    const Uint64 loopStart = SDL_GetPerformanceCounter();
    const Uint64 runFor = (Uint64)(o.seconds * frequency);
    const double cpuStart = CpuSeconds();
    const double threadStart = ThreadCpuSeconds();
    double firstPresentMs = -1;
    Uint64 frames = 0;
    double deadline = (double)loopStart;
    int running = 1;
    while (running && !stopRequested) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = 0;
        SDL_SetRenderDrawColor(renderer, 20, 24, 40, 255);
        SDL_RenderClear(renderer);
        if (o.scene) DrawScene(renderer, &scene);
        SDL_RenderPresent(renderer);
        if (!frames++)
            firstPresentMs = (double)(SDL_GetPerformanceCounter() - initStart) * 1000 / frequency;
        Uint64 now = SDL_GetPerformanceCounter();
        if (runFor && now - loopStart >= runFor) break;
        if (!period) continue;
        /* A frame that started more than a period late starts the count from itself: no burst
         * to catch up. */
        if ((double)frameStart - deadline > period) deadline = (double)frameStart;
        deadline += period;
        SleepUntil((Uint64)deadline, frequency);
    }
    const double measureTo = MonotonicSeconds();
    double wall = (double)(SDL_GetPerformanceCounter() - loopStart) / frequency;
    double cpu = CpuSeconds() - cpuStart;
    double thread = ThreadCpuSeconds() - threadStart;
    double peakMb, nowMb;
    ResidentMb(&peakMb, &nowMb);
    printf(
        "renderer=%s accel=%d vsync_flag=%d cap=%.0f scene=%d balls=%d frames=%llu wall_s=%.2f "
        "fps=%.1f cpu_ms_per_s=%.1f cpu_ms_per_frame=%.3f main_cpu_ms_per_frame=%.3f audio=%d "
        "vmhwm_mb=%.1f vmrss_mb=%.1f measure_from_s=%.6f measure_to_s=%.6f "
        "first_present_ms_from_init=%.1f\n",
        info.name, (info.flags & SDL_RENDERER_ACCELERATED) != 0,
        (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0, o.cap, o.scene, o.scene ? o.balls : 0,
        (unsigned long long)frames, wall, (double)frames / wall, cpu * 1000 / wall,
        frames ? cpu * 1000 / (double)frames : 0.0, frames ? thread * 1000 / (double)frames : 0.0,
        audio != 0, peakMb, nowMb, measureFrom, measureTo, firstPresentMs);
    fflush(stdout);
    if (audio) SDL_CloseAudioDevice(audio);
    FreeScene(&scene);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
