/* Preloaded into a program under measurement: prints the wall-clock moment its first
 * SDL_RenderPresent returns, so exec-to-first-frame is timed the same way for every program. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

void SDL_RenderPresent(void *renderer) {
    static void (*next)(void *) = NULL;
    static int reported = 0;
    if (!next) next = (void (*)(void *))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    next(renderer);
    if (!reported) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        fprintf(stderr, "first_present_realtime=%ld.%06ld\n", (long)now.tv_sec, now.tv_nsec / 1000);
        reported = 1;
    }
}
