/*
 * Turns a level file's text into placed bricks, or throws BrickFieldError at the first problem
 * found. LoadBrickField reads the resource and passes its text to ParseBrickField, which cuts it
 * at newlines and feeds the lines to one Parser. The parser only moves forward through its stages
 * and gathers the result in field_, which Finish checks and moves out. A Parser therefore serves a
 * single text.
 */
#include "level/BrickField.h"

#include <charconv>
#include <optional>

#include "platform/assets/Assets.h"
#include "platform/text/Escaped.h"
#include "platform/text/Trim.h"
#include "platform/text/Utf8.h"
#include "state/BallKinds.h"

namespace bt {
namespace {

// Only the source is escaped here; callers pass words taken from the file through Quoted first.
[[noreturn]] void Fail(const std::string& source, int line, const std::string& problem) {
    throw BrickFieldError(Escaped(source) + ":" + std::to_string(line) + ": " + problem);
}

// Case matters: 'o' is a normal brick, 'O' is not. Normal has no ball kind, so its letter is
// handled apart from the table. An unknown letter gives nullopt, and GridRow turns that into an
// error.
std::optional<Block_Type> TypeOfLetter(char letter) {
    if (letter == 'o') return Block_Type::Normal;
    for (const BallKind& kind : kBallKinds)
        if (kind.letter == letter) return BrickOf(kind.type);
    return std::nullopt;
}

// A file's own words in a message, quoted and escaped.
std::string Quoted(std::string_view text) {
    return "'" + Escaped(text) + "'";
}

// Editors may start a UTF-8 file with a byte-order mark; it is not part of the first line.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

// A '#' inside the quoted title belongs to the title.
std::string_view StripComment(std::string_view line) {
    bool quoted = false;
    // Each quote mark flips the state, so title "A #1" # x is cut at the second '#'. After an
    // unclosed quote no '#' cuts, and the title check then refuses the line.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

struct Keyword {
    std::string_view word;
    std::string_view rest;
};

// "level 6" gives "level" and "6"; a lone "grid" gives an empty rest. Both parts are views into
// the line, so they must not outlive its text.
Keyword SplitKeyword(std::string_view line) {
    size_t end = line.find_first_of(" \t");
    if (end == std::string_view::npos) return {line, {}};
    return {line.substr(0, end), Trim(line.substr(end))};
}

std::optional<int> ParseLevelNumber(std::string_view digits) {
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "6a". Empty or overflowing input sets the error, and zero or a negative number fails the
    // last test.
    if (error != std::errc() || end != digits.data() + digits.size() || value < 1)
        return std::nullopt;
    return value;
}

// Reads the file top to bottom: the level line, then options, then the grid to the end.
class Parser {
  public:
    Parser(const std::string& source, std::optional<int> expectedLevel)
        : expectedLevel_(expectedLevel) {
        field_.source = source;
    }

    void Line(std::string_view text) {
        // Counted before blank and comment lines are skipped, so that messages give the line
        // number seen in an editor.
        ++line_;
        text = Trim(StripComment(text));
        if (text.empty()) return;
        switch (stage_) {
            case Stage::Level:
                LevelLine(text);
                break;
            case Stage::Options:
                OptionLine(text);
                break;
            case Stage::Grid:
                GridRow(text);
                break;
        }
    }

    BrickField Finish() {
        int last = line_ > 0 ? line_ : 1;
        if (stage_ == Stage::Level) Fail(field_.source, last, "missing 'level <n>' line");
        if (stage_ == Stage::Options) Fail(field_.source, last, "missing grid");
        // Reached both by a grid without rows and by one made only of '.' cells, hence the error
        // points at the 'grid' line.
        if (field_.bricks.empty()) Fail(field_.source, gridLine_, "the grid has no bricks");
        return std::move(field_);
    }

  private:
    enum class Stage { Level, Options, Grid };

    void LevelLine(std::string_view text) {
        auto [word, rest] = SplitKeyword(text);
        if (word != "level")
            Fail(field_.source, line_, "expected 'level <n>' first, found " + Quoted(text));
        std::optional<int> number = ParseLevelNumber(rest);
        if (!number) Fail(field_.source, line_, "bad level number " + Quoted(rest));
        if (expectedLevel_ && *number != *expectedLevel_)
            Fail(field_.source, line_,
                 "level line says " + std::to_string(*number) + ", expected " +
                     std::to_string(*expectedLevel_));
        field_.level = *number;
        stage_ = Stage::Options;
    }

    void OptionLine(std::string_view text) {
        auto [word, rest] = SplitKeyword(text);
        if (word == "title") {
            if (hasTitle_) Fail(field_.source, line_, "second title");
            // The length test keeps a lone quote mark from counting as both opening and closing.
            // An empty pair of quotes passes and leaves title empty, which is why hasTitle_
            // records the line separately.
            bool quoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' &&
                          rest.substr(1, rest.size() - 2).find('"') == std::string_view::npos;
            if (!quoted) Fail(field_.source, line_, "title needs one quoted text");
            field_.title = std::string(rest.substr(1, rest.size() - 2));
            hasTitle_ = true;
        } else if (word == "grid") {
            if (!rest.empty()) Fail(field_.source, line_, "unexpected text after 'grid'");
            stage_ = Stage::Grid;
            gridLine_ = line_;
        } else if (word == "level") {
            Fail(field_.source, line_, "second level line");
        } else {
            Fail(field_.source, line_, "unknown line " + Quoted(text));
        }
    }

    void GridRow(std::string_view text) {
        int row = field_.rows;
        // rows still holds the index of this row, counted from 0, so the tenth grid row is the
        // first refused.
        if (row >= kFieldMaxRows)
            Fail(field_.source, line_,
                 "too many rows: the arena fits " + std::to_string(kFieldMaxRows));
        for (size_t column = 0; column < text.size(); ++column) {
            char cell = text[column];
            if (cell == '.') continue;
            std::optional<Block_Type> type = TypeOfLetter(cell);
            // A letter from outside ASCII is named whole, not by its first byte.
            if (!type)
                Fail(field_.source, line_,
                     "unknown brick " +
                         Quoted(text.substr(column, Utf8::Read(text, column).length)));
            // Cells past the last column are still checked for known letters but never placed; the
            // width check below then refuses the row. An unknown letter is thus reported ahead of
            // a wrong width.
            if (column < kFieldColumns) field_.bricks.push_back(Place(*type, int(column), row));
        }
        // Bytes equal cells here: '.' and every brick letter take one byte, and anything else has
        // already failed.
        int cells = int(text.size());
        if (cells < kFieldColumns)
            Fail(field_.source, line_,
                 "ragged row: " + std::to_string(cells) + " cells, every row needs " +
                     std::to_string(kFieldColumns));
        if (cells > kFieldColumns)
            Fail(field_.source, line_,
                 "too many columns: " + std::to_string(cells) + ", the arena fits " +
                     std::to_string(kFieldColumns));
        ++field_.rows;
    }

    // The grid's left edge is -8 * 0.64 / 2 = -2.56, so column centres run from -2.24 to 2.24. Row
    // 0 is centred at 3.3 - 0.32 = 2.98 and row 8 at -2.14. Bricks are 0.58 wide in 0.64 cells,
    // which leaves 0.06 between neighbours.
    static BrickCell Place(Block_Type type, int column, int row) {
        constexpr float left = -kFieldColumns * kFieldCellSize / 2;
        return {type, column, row,
                Vec2{left + kFieldCellSize * (column + 0.5f),
                     kFieldGridTop - kFieldCellSize * (row + 0.5f)},
                Vec2{kFieldBrickSize, kFieldBrickSize}};
    }

    BrickField field_;
    // Empty accepts any level number from 1 up.
    std::optional<int> expectedLevel_;
    Stage stage_ = Stage::Level;
    bool hasTitle_ = false;
    int line_ = 0;
    int gridLine_ = 0;
};

}  // namespace

BrickField ParseBrickField(std::string_view text, const std::string& source,
                           std::optional<int> expectedLevel) {
    Parser parser(source, expectedLevel);
    // Must come before the first line is cut, or the mark would stick to the word "level" and the
    // keyword would not match.
    text = WithoutByteOrderMark(text);
    size_t pos = 0;
    // A newline at the very end adds no extra line: pos then equals the size and the loop stops.
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        parser.Line(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return parser.Finish();
}

BrickField LoadBrickField(int level) {
    // Named with its extension, so that a missing file's message names the file to create.
    std::string resource = "Level/" + std::to_string(level) + ".txt";
    // Used for messages only; the reading goes by the resource name.
    std::string source = Assets::Path(resource).string();
    std::optional<std::string> text = Assets::ReadText(resource);
    if (!text) throw BrickFieldError(Escaped(source) + ": cannot read the file");
    // Passing level makes a file copied under another number fail instead of loading the wrong
    // field.
    return ParseBrickField(*text, source, level);
}

}  // namespace bt
