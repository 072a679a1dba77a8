#include "app/WindowRun.h"

#include <iostream>

namespace bt {

int RunWindow(const WindowOptions&) {
    std::cerr << "bricktown: the window build is not wired yet\n";
    return 1;
}

}  // namespace bt
