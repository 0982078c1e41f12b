#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/ui/text/fonts.h"

// From a string to lines of glyphs. Lengths are in ems, so the result holds for every font size.
namespace engine {

struct Letter {
    char32_t character = 0;
    size_t offset = 0;           ///< bytes into the text
    std::optional<Color> color;  ///< from a colour tag
    const Glyph* glyph = nullptr;
    float advance = 0;
    float kerning = 0;  ///< toward the letter before it, when that is on the same line
};

struct TextLine {
    std::span<const Letter> letters;  ///< without the blanks at its end
    float width = 0;
    bool splitsWord = false;  ///< it ends inside a word that is wider than a whole line
};

/// Takes out the colour tags and finds the glyphs. Any other tag is plain text. `tracking` widens every letter.
std::vector<Letter> Spell(std::string_view text, FontWeight weight, float tracking);

/// The lines point into `letters`.
std::vector<TextLine> BreakLines(std::span<const Letter> letters, float maxWidth);

}  // namespace engine
