/*
 * Turns key and value lines into a map, either directly through Parse or from a file on demand.
 * Get goes through Loaded, which on the first lookup reads and parses the file and keeps the
 * entries, so later lookups use the map alone. A table made by Parse has its entries from the
 * start and never reads a file. entries_ is set only after parsing succeeds, so a failed load
 * throws and is tried again at the next lookup.
 */
#include "platform/assets/TextTable.h"

#include <utility>

#include "platform/assets/Assets.h"
#include "platform/assets/TextTableError.h"
#include "platform/text/Trim.h"
#include "platform/text/Utf8.h"

namespace bt {

namespace {

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Turns each backslash pair into one character: the four characters a\nb become a, a line feed and
// b.
std::string Unescape(std::string_view raw, const std::string& file, int line) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // Steps onto the escape letter and checks the end in one go, so raw[i] below is in range.
        if (++i == raw.size()) throw TextTableError(file, line, "value ends in a lone '\\'");
        switch (raw[i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                throw TextTableError(file, line,
                                     std::string("unknown escape '\\") + raw[i] + "' in value");
        }
    }
    return out;
}

}  // namespace

TextTable::TextTable(std::string relative) : relative_(std::move(relative)) {}

TextTable::TextTable(Entries entries) : entries_(std::move(entries)) {}

TextTable TextTable::Parse(std::string_view content, const std::string& fileName) {
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // Left in place, the byte order mark would stick to the first line's key or '#' and make it
    // unrecognisable.
    if (content.starts_with(kBom)) content.remove_prefix(kBom.size());

    Entries entries;
    std::map<std::string, int, std::less<>> firstLine;
    int lineNo = 0;
    while (!content.empty()) {
        ++lineNo;
        const size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // A last line without a line feed takes all that remains; npos + 1 would wrap to 0, remove
        // nothing and loop forever.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        // Checked after the skip above, so a comment line with invalid bytes is no error.
        if (!Utf8::IsValid(line)) throw TextTableError(fileName, lineNo, "not valid UTF-8");

        // Only the first '=' splits the line, so a = b=c gives the key a and the value b=c.
        const size_t eq = trimmed.find('=');
        if (eq == std::string_view::npos)
            throw TextTableError(fileName, lineNo, "expected 'key = value'");
        const std::string_view key = Trim(trimmed.substr(0, eq));
        if (key.empty()) throw TextTableError(fileName, lineNo, "empty key before '='");
        for (char c : key)
            if (!IsKeyChar(c))
                throw TextTableError(fileName, lineNo,
                                     "key '" + std::string(key) +
                                         "' may only hold letters, digits, '_', '-' and '.'");
        if (auto seen = firstLine.find(key); seen != firstLine.end())
            throw TextTableError(fileName, lineNo,
                                 "key '" + std::string(key) + "' already defined on line " +
                                     std::to_string(seen->second));

        firstLine.emplace(key, lineNo);
        // Trimmed before unescaping, so plain spaces at the ends are lost but an escaped \t or \n
        // there is kept. Nothing after the '=' gives an empty text, not an error.
        entries.emplace(key, Unescape(Trim(trimmed.substr(eq + 1)), fileName, lineNo));
    }
    return TextTable(std::move(entries));
}

std::optional<std::string> TextTable::Get(std::string_view key) const {
    const Entries& entries = Loaded();
    if (auto it = entries.find(key); it != entries.end()) return it->second;
    return std::nullopt;
}

const TextTable::Entries& TextTable::Loaded() const {
    if (!entries_) {
        const std::string file = Assets::Path(relative_).string();
        const std::optional<std::string> content = Assets::ReadText(relative_);
        if (!content) throw TextTableError(file, 0, "cannot be read");
        entries_ = std::move(Parse(*content, file).entries_);
    }
    return *entries_;
}

}  // namespace bt
