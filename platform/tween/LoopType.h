#pragma once

namespace bt {

// What a tween does at the end of each loop but the last.
enum class LoopType {
    Restart,      // jump back to the start values and play again
    PingPong,     // play the same curve backwards, then forwards again
    Incremental,  // carry on from the end: each loop adds the change once more
};

}  // namespace bt
