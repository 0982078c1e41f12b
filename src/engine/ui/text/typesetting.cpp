/*
 * Turns tagged text into letters, then packs the letters into lines. Spell peels tags and
 * characters off the front of the string in a single pass, with a stack of open colours, and
 * stores each letter's glyph, advance and kerning. BreakLines walks that array greedily and gives
 * each finished range to MakeLine, which trims and measures it. The lines are spans, so the array
 * of letters must outlive them and must not be reallocated.
 */
#include "engine/ui/text/typesetting.h"

#include "engine/base/service.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";

constexpr std::u32string_view kNeverFirst =
    U".,:;!?%)]}’”…、。，．：；！？％）］｝」』】》〉・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{‘“（［｛「『【《〈";

/// Takes a colour tag off the front of the text, if there is one.
bool TakeColorTag(std::string_view& text, std::vector<Color>& open) {
    // With no colour open, a closing tag falls through both tests and stays in the text as
    // ordinary characters.
    if (text.starts_with(kCloseColor) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(kCloseColor.size());
        return true;
    }
    if (!text.starts_with(kOpenColor)) return false;
    const size_t end = text.find('>');
    const auto color = Color::Parse(text.substr(kOpenColor.size(), end - kOpenColor.size()));
    // This must come before remove_prefix: without a '>', end + 1 would wrap to 0 and nothing
    // would be taken off.
    if (end == std::string_view::npos || !color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

/// Chinese and Japanese have no spaces between words. Korean has, and breaks only there.
bool IsUnspaced(char32_t character) {
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef);
}

// The order matters: a blank allows a break even before a character that may otherwise never begin
// a line.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(before)) return true;
    if (kNeverFirst.find(after) != std::u32string_view::npos || kNeverLast.find(before) != std::u32string_view::npos)
        return false;
    return IsUnspaced(before) || IsUnspaced(after);
}

TextLine MakeLine(std::span<const Letter> letters, bool splitsWord) {
    while (!letters.empty() && IsBlank(letters.back().character)) letters = letters.first(letters.size() - 1);
    // The first letter's kerning belongs to the letter on the previous line, so it is subtracted
    // here and the loop adds it back. Kernings 0.1 and 0.05, advances 0.5 and 0.6 and a blank tail
    // of 0.02 give 1.13.
    float width = letters.empty() ? 0 : -letters.front().kerning - letters.back().glyph->blankTail;
    for (const Letter& letter : letters) width += letter.kerning + letter.advance;
    return {letters, width, splitsWord};
}

}  // namespace

std::vector<Letter> Spell(std::string_view text, FontWeight weight, float tracking) {
    Fonts& fonts = Service<Fonts>();
    std::vector<Letter> letters;
    std::vector<Color> open;
    for (std::string_view rest = text; !rest.empty();) {
        if (TakeColorTag(rest, open)) continue;
        Letter letter{.offset = text.size() - rest.size()};
        letter.character = TakeCharacter(rest);
        if (letter.character == U'\r') continue;
        if (letter.character == U'\t') letter.character = U' ';
        if (!open.empty()) letter.color = open.back();
        letter.glyph = &fonts.Find(letter.character == U'\n' ? U' ' : letter.character, weight);
        letter.advance = letter.glyph->advance;
        if (!letters.empty()) letter.kerning = fonts.Kerning(*letters.back().glyph, *letter.glyph) + tracking;
        letters.push_back(letter);
    }
    return letters;
}

std::vector<TextLine> BreakLines(std::span<const Letter> letters, float maxWidth) {
    std::vector<TextLine> lines;
    size_t start = 0, lastBreak = 0;
    float width = 0;
    // Returns the index to go on from. Letters after the break are measured again from a width of
    // 0.
    const auto endLine = [&](size_t end, size_t next, bool splitsWord) {
        lines.push_back(MakeLine(letters.subspan(start, end - start), splitsWord));
        start = lastBreak = next;
        width = 0;
        return next;
    };

    for (size_t i = 0; i < letters.size();) {
        const Letter& letter = letters[i];
        const bool first = i == start;
        const bool blank = IsBlank(letter.character);
        // A break is never recorded before a blank, so a run of blanks stays on the earlier line,
        // where MakeLine trims it.
        if (!first && !blank && MayBreakBetween(letters[i - 1].character, letter.character)) lastBreak = i;
        width += letter.advance + (first ? 0 : letter.kerning);

        // The newline belongs to neither line. The first letter is accepted whatever its width, or
        // the loop would never advance. With letters 1 wide and a limit of 4, "ab cd" overflows at
        // d and goes back to c.
        if (letter.character == U'\n')
            i = endLine(i, i + 1, false);
        else if (first || blank || width - letter.glyph->blankTail <= maxWidth)
            ++i;
        else
            i = lastBreak > start ? endLine(lastBreak, lastBreak, false) : endLine(i, i, true);
    }
    // A text that ends in a newline gets an empty last line here.
    if (!letters.empty()) endLine(letters.size(), letters.size(), false);
    return lines;
}

}  // namespace engine
