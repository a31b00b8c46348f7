#pragma once

namespace engine {

// Asks the processor to start loading what `p` points at, for a read a little later. Only a hint: it
// changes no result, and where the compiler offers no such hint it does nothing.
inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    static_cast<void>(p);
#endif
}

}  // namespace engine
