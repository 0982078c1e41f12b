#pragma once

#include <string>
#include <vector>

#include "engine/ui/align.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/typesetting.h"

namespace engine {

/// Lengths are in canvas units. Outline and shadow shrink along with the type.
struct TextStyle {
    float size = 32;
    Align align = Align::Center;
    FontWeight weight = FontWeight::Heavy;
    bool wrap = true;
    /// The type gets smaller until the text fits its rectangle without splitting a word.
    bool shrink = true;
    float minSize = 0;  ///< 0: half the size
    float lineSpacing = 1;
    float outline = 0;  ///< at most a fifth of the size
    Color outlineColor = kBlack;
    Vec2 shadow;  ///< its offset
    Color shadowColor = kBlack.WithAlpha(0.5f);

    bool operator==(const TextStyle&) const = default;
};

/// A label in UTF-8, with `<color=#rrggbb>…</color>` tags. It is typeset only when it is drawn or measured.
class Text : public Graphic, public Measurable {
public:
    TextStyle style;

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);

    /// On one line, but for its line feeds, and at the full size.
    float PreferredWidth() const override;
    /// At the full size.
    float PreferredHeight() const override;

    /// The size of the type after shrinking.
    float FittedSize() const { return Typeset().size; }
    /// Even at its smallest it does not fit its rectangle.
    bool Overflows() const { return !Typeset().fits; }
    int LineCount() const { return static_cast<int>(Typeset().lines.size()); }
    /// One box a line, in the node's space, around the characters from byte `begin` up to `end` of the shown text.
    std::vector<Rect> BoxesOf(size_t begin = 0, size_t end = std::string::npos) const;
    /// The characters that no font has.
    std::u32string MissingCharacters() const;

    void FillMesh(CanvasMesh& mesh) const override;
    void Describe(Fields& fields) override;

protected:
    /// What is shown, for a label with markup of its own. Asked again only after the text has changed.
    virtual std::string ShownText() const { return mText; }

private:
    struct Setting {
        float size = 0;
        std::vector<TextLine> lines;
        bool fits = true;
    };
    struct PlacedLetter {
        const Letter* letter;
        Vec2 pen;  ///< at the middle of the line's height
    };

    std::span<const Letter> Letters() const;
    Setting SetAt(float size) const;
    const Setting& Typeset() const;
    float HeightOf(const Setting& setting) const;
    std::vector<PlacedLetter> PlaceLetters() const;
    void BuildMesh() const;
    void AddLayer(std::span<const PlacedLetter> letters, Vec2 offset, float swell, std::optional<Color> ink) const;

    std::string mText;

    // Each stage is kept until what it was made from changes.
    mutable TextStyle mSpelledStyle;
    mutable std::optional<std::vector<Letter>> mLetters;
    mutable Rect mTypesetRect;
    mutable std::optional<Setting> mSetting;
    mutable std::optional<Color> mMeshColor;
    mutable CanvasMesh mMesh;
};

}  // namespace engine
