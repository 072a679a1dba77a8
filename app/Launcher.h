#pragma once

namespace bt {

// The desktop launcher: parses the flags, then runs the window build or the scenario driver.
int RunLauncher(int argc, char** argv);

}  // namespace bt
