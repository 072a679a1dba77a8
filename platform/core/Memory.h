#pragma once

namespace bt {

// Hands the pages of freed heap memory back to the system. The allocator keeps what a scene
// freed for later use, scattered between live blocks, so without this a run that has played ten
// levels would hold the leftovers of the busiest one.
void ReturnFreedMemory();

}  // namespace bt
