#include "app/Launcher.h"

namespace bt {

int RunLauncher(int, char**) {
    return 0;
}

}  // namespace bt
