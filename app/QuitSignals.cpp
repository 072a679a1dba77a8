#include "app/QuitSignals.h"

namespace bt {

namespace {

volatile std::sig_atomic_t raised = 0;

extern "C" void RaiseQuit(int) {
    raised = 1;
}

void Install(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = RaiseQuit;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls carry on; the frame loop looks at the flag soon enough.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &previous);
}

}  // namespace

QuitSignals::QuitSignals() {
    raised = 0;
    Install(SIGINT, previousInt_);
    Install(SIGTERM, previousTerm_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool QuitSignals::Raised() {
    return raised != 0;
}

}  // namespace bt
