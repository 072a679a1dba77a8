/*
 * Asks glibc to release free heap pages; elsewhere does nothing.
 */
#include "platform/backend/sdl/SdlMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bt {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace bt
