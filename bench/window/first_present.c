/* Preloaded into a program under measurement: prints the wall-clock moment its first
 * SDL_RenderPresent returns, so exec-to-first-frame is timed the same way for every program.
 * With PRESENT_LOG set it also writes there, at exit, the CLOCK_MONOTONIC moment each present
 * returned, one a line: the frame intervals a player sees, measured alike for every program. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kMostPresents = 1 << 17 };
static double presents[kMostPresents];
static int presentCount = 0;

static void WriteLog(void) {
    const char *path = getenv("PRESENT_LOG");
    FILE *log = path ? fopen(path, "w") : NULL;
    if (!log) return;
    for (int i = 0; i < presentCount; ++i) fprintf(log, "%.6f\n", presents[i]);
    fclose(log);
}

void SDL_RenderPresent(void *renderer) {
    static void (*next)(void *) = NULL;
    static int reported = 0;
    if (!next) next = (void (*)(void *))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    next(renderer);
    struct timespec now;
    if (presentCount < kMostPresents) {
        clock_gettime(CLOCK_MONOTONIC, &now);
        presents[presentCount++] = (double)now.tv_sec + (double)now.tv_nsec / 1e9;
    }
    if (!reported) {
        clock_gettime(CLOCK_REALTIME, &now);
        fprintf(stderr, "first_present_realtime=%ld.%06ld\n", (long)now.tv_sec, now.tv_nsec / 1000);
        if (getenv("PRESENT_LOG")) atexit(WriteLog);
        reported = 1;
    }
}
