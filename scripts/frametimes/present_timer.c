// Preloaded into the program (LD_PRELOAD), it notes the clock after every SDL_RenderPresent and writes
// the times, one a line in nanoseconds, to the file named by PRESENT_TIMES at exit: the gaps are the
// frame times as the program pays them, measured from outside it. With PRESENT_EXIT_FIRST set the program
// ends at its first present, so a profile of the start holds nothing else.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

static long long* times;
static size_t count, capacity;

static void WriteTimes(void);

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (!real) {
        // SDL came in with a module opened by dlopen, out of RTLD_NEXT's reach: ask the library itself.
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (sdl) real = (void (*)(SDL_Renderer*))dlsym(sdl, "SDL_RenderPresent");
        if (!real) abort();
    }
    real(renderer);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (count == capacity) {
        size_t grown = capacity ? capacity * 2 : 4096;
        long long* more = realloc(times, grown * sizeof *times);
        if (!more) return;
        times = more;
        capacity = grown;
    }
    times[count++] = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
    if (getenv("PRESENT_EXIT_FIRST")) {
        WriteTimes();
        _exit(0);
    }
}

__attribute__((destructor)) static void WriteTimes(void) {
    const char* name = getenv("PRESENT_TIMES");
    // The wrappers (taskset, time) carry the preload too and present nothing: leave the file to the program.
    FILE* out = name && count ? fopen(name, "w") : NULL;
    if (!out) return;
    for (size_t i = 0; i < count; ++i) fprintf(out, "%lld\n", times[i]);
    fclose(out);
}
