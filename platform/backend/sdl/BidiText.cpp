/*
 * Wraps FriBidi for UTF-8 text: each query decodes to code points first, as the library works on
 * arrays of those, and runs are encoded back to UTF-8 on the way out. ParagraphIsRtl settles the
 * direction of a whole paragraph, which the caller then passes to VisualRuns for each of its
 * lines.
 */
#include "platform/backend/sdl/BidiText.h"

#include <fribidi.h>

#include <algorithm>

namespace bt {

namespace {
std::vector<FriBidiChar> ToUnicode(std::string_view text) {
    // A code point takes at least one byte, so the byte count is room enough; the array is then
    // cut to the number decoded.
    std::vector<FriBidiChar> chars(text.size() + 1);
    FriBidiStrIndex n =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                   static_cast<FriBidiStrIndex>(text.size()), chars.data());
    chars.resize(static_cast<size_t>(std::max(n, 0)));
    return chars;
}

std::string ToUtf8(const FriBidiChar* chars, FriBidiStrIndex count) {
    // UTF-8 takes at most four bytes per code point, and the extra byte holds the terminator
    // FriBidi writes; the resize drops both the slack and the terminator.
    std::string out(static_cast<size_t>(count) * 4 + 1, '\0');
    FriBidiStrIndex bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, chars, count, out.data());
    out.resize(static_cast<size_t>(bytes));
    return out;
}
}  // namespace

bool BidiText::IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

bool BidiText::HasArabic(std::string_view text) {
    // Cheap pre-check: every Arabic code point is encoded with a lead byte of 0xD8..0xDF, 0xE0 or
    // 0xEF.
    if (std::none_of(text.begin(), text.end(), [](char c) {
            auto b = static_cast<unsigned char>(c);
            return (b >= 0xD8 && b <= 0xDF) || b == 0xE0 || b == 0xEF;
        }))
        return false;
    // Those lead bytes also begin other scripts, 0xE0 Thai for one, so a hit only means the text
    // is worth decoding.
    auto chars = ToUnicode(text);
    return std::any_of(chars.begin(), chars.end(), [](FriBidiChar c) { return IsArabic(c); });
}

bool BidiText::ParagraphIsRtl(std::string_view paragraph) {
    std::vector<FriBidiChar> chars = ToUnicode(paragraph);
    std::vector<FriBidiCharType> types(chars.size());
    auto n = static_cast<FriBidiStrIndex>(chars.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    return fribidi_get_par_direction(types.data(), n) == FRIBIDI_PAR_RTL;
}

std::vector<BidiText::Run> BidiText::VisualRuns(std::string_view line, bool rtlParagraph) {
    std::vector<FriBidiChar> logical = ToUnicode(line);
    auto n = static_cast<FriBidiStrIndex>(logical.size());
    if (n == 0) return {};
    std::vector<FriBidiChar> visual(logical.size() + 1);
    std::vector<FriBidiStrIndex> visualToLogical(logical.size());
    std::vector<FriBidiLevel> levels(logical.size());
    // The direction comes from the whole paragraph: a wrapped line that happens to start with a
    // Latin word still belongs to its Arabic paragraph.
    FriBidiParType base = rtlParagraph ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // The runs are cut from logical, not from visual, so the shaper gets the letters as they were
    // typed. If FriBidi fails, the whole line comes back as one left-to-right run.
    if (!fribidi_log2vis(logical.data(), n, &base, visual.data(), nullptr, visualToLogical.data(),
                         levels.data()))
        return {{std::string(line), false}};

    std::vector<Run> runs;
    FriBidiStrIndex v = 0;
    // v walks display positions while levels is indexed by logical ones, hence the lookup through
    // visualToLogical. Neighbours of equal level form a run, and lo and hi gather its logical
    // range. Two Latin letters followed by three Arabic ones in a left-to-right paragraph have the
    // display order 0, 1, 4, 3, 2: the first run is 0 to 1, the second 2 to 4 with an odd level,
    // so right to left.
    while (v < n) {
        FriBidiLevel level = levels[visualToLogical[v]];
        FriBidiStrIndex lo = visualToLogical[v];
        FriBidiStrIndex hi = lo;
        for (; v < n && levels[visualToLogical[v]] == level; ++v) {
            lo = std::min(lo, visualToLogical[v]);
            hi = std::max(hi, visualToLogical[v]);
        }
        // The shaper wants reading order and lays a right-to-left run out reversed itself.
        runs.push_back({ToUtf8(logical.data() + lo, hi - lo + 1), (level & 1) != 0});
    }
    return runs;
}

}  // namespace bt
