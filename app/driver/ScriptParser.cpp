/*
 * Turns script text into numbered lines of words. ParseScript cuts the text at newlines and counts
 * them, and SplitLine walks one line character by character, marking each word as quoted or bare.
 * Nothing carries over between lines, so a quoted text must close on the line where it opens.
 */
#include "app/driver/ScriptParser.h"

#include "app/driver/ScriptError.h"

namespace bt {

namespace {

ScriptLine SplitLine(std::string_view raw, int lineNo) {
    ScriptLine out{lineNo, {}};
    size_t i = 0;
    while (i < raw.size()) {
        char c = raw[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // Only a `#` where a word could begin starts a comment; in `a#b` it stays part of the
            // bare word.
            break;
        } else if (c == '"') {
            ScriptWord word{"", true};
            ++i;
            bool closed = false;
            while (i < raw.size()) {
                char q = raw[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q != '\\') {
                    word.text += q;
                    continue;
                }
                // A backslash that ends the line leaves `closed` false, so it is reported as an
                // unclosed quote.
                if (i >= raw.size()) break;
                switch (char e = raw[i++]) {
                    case '"':
                        word.text += '"';
                        break;
                    case '\\':
                        word.text += '\\';
                        break;
                    case 'r':
                        word.text += '\r';
                        break;
                    case 'n':
                        word.text += '\n';
                        break;
                    default:
                        throw ScriptError(lineNo, std::string("unknown escape \\") + e);
                }
            }
            if (!closed) throw ScriptError(lineNo, "unclosed quote");
            out.words.push_back(std::move(word));
        } else {
            size_t end = raw.find_first_of(" \t\r", i);
            if (end == std::string_view::npos) end = raw.size();
            out.words.push_back({std::string(raw.substr(i, end - i)), false});
            i = end;
        }
    }
    return out;
}

}  // namespace

std::vector<ScriptLine> ParseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    int lineNo = 0;
    size_t pos = 0;
    // `<=` lets empty text and the empty piece after a final newline through once; they yield no
    // words and are dropped. Dropped lines still count, so errors name the line as the author sees
    // it.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        ++lineNo;
        ScriptLine line = SplitLine(text.substr(pos, end - pos), lineNo);
        if (!line.words.empty()) lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

}  // namespace bt
