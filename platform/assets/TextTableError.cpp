/*
 * Builds messages such as a.txt:3: problem, or a.txt: problem when the line is not above 0.
 */
#include "platform/assets/TextTableError.h"

namespace bt {

namespace {
std::string Describe(const std::string& file, int line, const std::string& problem) {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + problem : file + ": " + problem;
}
}  // namespace

// The base class is initialised first, so Describe reads file before it is moved from.
TextTableError::TextTableError(std::string file, int line, const std::string& problem)
    : std::runtime_error(Describe(file, line, problem)), file_(std::move(file)), line_(line) {}

}  // namespace bt
