/*
 * Hands the command line to RunLauncher and exits with its result.
 */
#include "app/Launcher.h"

int main(int argc, char** argv) {
    return bt::RunLauncher(argc, argv);
}
