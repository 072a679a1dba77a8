#pragma once

#include <stdexcept>
#include <string>

namespace bt {

// A script that cannot run as written; the driver reports it as "error line N: ..." and exits 2.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    [[nodiscard]] int line() const { return line_; }

  private:
    int line_;
};

}  // namespace bt
