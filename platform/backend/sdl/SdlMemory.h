#pragma once

namespace bt {

// Hands the pages of freed heap memory back to the system. Textures and labels come and go as
// the screen changes, and the holes they leave behind would otherwise stay resident for as long
// as the game runs, however long the town is left open.
void ReturnFreedMemory();

}  // namespace bt
