#pragma once

#include <csignal>

namespace bt {

// SIGINT and SIGTERM (Ctrl+C, a desktop session ending) ask the window build to quit like a
// closed window. The handlers only raise a flag; the frame thread reads it with the app's other
// notifications, so the quit handlers run there as usual. Installed for the lifetime of the
// object, and before SDL starts, which then leaves these signals to us.
class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether one of the signals arrived since the handlers were installed.
    [[nodiscard]] static bool Raised();

  private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace bt
