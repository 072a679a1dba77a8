/*
 * Hands the arguments unchanged to the browser run.
 */
#include "app/web/WebRun.h"

// Returning 0 doesn't mean the game has ended.
int main(int argc, char** argv) {
    bt::StartWebRun(argc, argv);
    return 0;
}
