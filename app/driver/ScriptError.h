#pragma once

#include <stdexcept>
#include <string>

namespace bt {

// A script that cannot run as written; the driver reports it as "error line N: ..." and exits 2.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(int line, const std::string& message)
        : std::runtime_error(message), line_(line), message_(message) {}
    [[nodiscard]] int line() const { return line_; }
    // The whole message, with any NUL byte of the script's words in it (what() ends at the
    // first one).
    [[nodiscard]] const std::string& message() const { return message_; }

  private:
    int line_;
    std::string message_;
};

}  // namespace bt
