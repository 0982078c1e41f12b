#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/fields.h"
#include "engine/ui/text/font_face.h"

namespace engine {

enum class FontWeight { Heavy, Body };
constexpr auto EnumNames(FontWeight) {
    return NameList("Heavy", "Body");
}

/// The shape for one character. Lengths are in ems of the text, y up from the middle of the line.
struct Glyph {
    FontFace* face = nullptr;
    int index = 0;  ///< 0: no font has the character
    float advance = 0;
    float scale = 1;  ///< of the face's ems
    float baseline = 0;
    float swell = 0;      ///< how much thicker it is drawn on every side
    float blankTail = 0;  ///< the part of its advance that does not count at the end of a line

    std::vector<OutlineEdge> Outline() const;
};

/// The game's typefaces: a Latin one, and behind it a CJK one in the form of the system language's region. A file is
/// opened when a character first needs it.
class Fonts {
public:
    /// The glyph lives as long as the engine.
    const Glyph& Find(char32_t character, FontWeight weight);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(const Glyph& left, const Glyph& right);

private:
    FontFace& Face(std::string_view file, std::string_view family);

    std::map<std::string_view, FontFace> mFaces;                 // by file
    std::array<std::unordered_map<char32_t, Glyph>, 2> mGlyphs;  // by weight
    std::map<std::pair<const Glyph*, const Glyph*>, float> mKerning;
};

}  // namespace engine
