#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bt {

// One language's texts by key, read from a UTF-8 file of `key = value` lines. Blank lines and
// lines starting with '#' are skipped; a value may hold the escapes \n, \r, \t and \\.
// Keys are letters, digits, '_', '-' and '.'; a key appears once per file.
class TextTable {
  public:
    // A table read from `relative` under the asset root the first time it is asked for a key.
    explicit TextTable(std::string relative);

    // Parses a whole file's content at once; `fileName` only labels the errors.
    // Throws TextTableError naming the first bad line.
    [[nodiscard]] static TextTable Parse(std::string_view content, const std::string& fileName);

    // The text for `key`, or nothing when the table lacks it. Loads the file on first use and
    // throws TextTableError when it is missing or malformed.
    [[nodiscard]] std::optional<std::string> Get(std::string_view key) const;

  private:
    using Entries = std::map<std::string, std::string, std::less<>>;
    explicit TextTable(Entries entries);
    const Entries& Loaded() const;

    std::string relative_;
    mutable std::optional<Entries> entries_;
};

}  // namespace bt
