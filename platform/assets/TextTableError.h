#pragma once

#include <stdexcept>
#include <string>

namespace bt {

// A text table that cannot be used: names the file and line (0: the file as a whole) so the
// message points straight at the text to fix.
class TextTableError : public std::runtime_error {
  public:
    TextTableError(std::string file, int line, const std::string& problem);

    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] int line() const { return line_; }

  private:
    std::string file_;
    int line_;
};

}  // namespace bt
