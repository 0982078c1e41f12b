/*
 * Turns a string into placed letters in cached stages: spelling it into letters, breaking those
 * into lines at a size that fits, and walking a pen along the lines. Measuring and placing both
 * start from the typeset stage, which first makes sure that the letters are current. Letters and
 * line widths are in ems and get multiplied by the type size only at the end, so trying another
 * size needs no new spelling.
 */
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kLinePitch = 1.2f;  // ems
constexpr float kShrinkStep = 0.96f;
constexpr float kFitTolerance = 0.01f;    // units, so that a text fits the width that it asked for
constexpr float kOutlineTracking = 0.3f;  // an outline crowds the letters, so they move apart by this share of it

float WidthOf(std::span<const TextLine> lines) {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &TextLine::width).width;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    // Dropping the letters is enough, since spelling them again drops the setting too.
    mLetters.reset();
}

float Text::PreferredWidth() const {
    return WidthOf(BreakLines(Letters(), kInfinity)) * style.size;
}

float Text::PreferredHeight() const {
    const Setting& fitted = Typeset();
    // The cached lines serve when nothing was shrunk; otherwise the text is broken again at full
    // size, within the present width.
    return fitted.size == style.size ? HeightOf(fitted) : HeightOf(SetAt(style.size));
}

std::vector<Rect> Text::BoxesOf(size_t begin, size_t end) const {
    const float size = FittedSize();
    std::vector<Rect> boxes;
    for (const auto& [letter, pen] : PlaceLetters()) {
        if (letter->offset < begin || letter->offset >= end) continue;
        const Vec2 corner(pen.x, pen.y - size / 2);
        // Letters of one line share the same height, so a changed corner means a new line and a
        // new box.
        if (boxes.empty() || boxes.back().min.y != corner.y) boxes.push_back({corner, {0, size}});
        boxes.back().size.x = pen.x + (letter->advance - letter->glyph->blankTail) * size - boxes.back().min.x;
    }
    return boxes;
}

// A character that is missing twice is listed twice.
std::u32string Text::MissingCharacters() const {
    std::u32string missing;
    for (const Letter& letter : Letters())
        if (letter.glyph->index == 0) missing += letter.character;
    return missing;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", mText);
    fields("size", style.size);
    fields("align", style.align);
    fields("weight", style.weight);
    fields("wrap", style.wrap);
    fields("shrink", style.shrink);
    fields("minSize", style.minSize);
    fields("lineSpacing", style.lineSpacing);
    fields("outline", style.outline);
    fields("outlineColor", style.outlineColor);
    fields("shadow", style.shadow);
    fields("shadowColor", style.shadowColor);
    // The size is a divisor in both spelling and line breaking.
    fields.Require(style.size > 0, "size must be above 0");
}

std::span<const Letter> Text::Letters() const {
    if (!mLetters || mSpelledStyle != style) {
        // The setting was made from the old letters, so it must go before they are replaced.
        mSetting.reset();
        mLetters = Spell(ShownText(), style.weight, kOutlineTracking * style.outline / style.size);
        mSpelledStyle = style;
    }
    return *mLetters;
}

Text::Setting Text::SetAt(float size) const {
    const Vec2 room = Frame().Size() + kFitTolerance;
    // Lines are broken in ems, hence the room divided by the size.
    Setting setting{size, BreakLines(Letters(), style.wrap ? room.x / size : kInfinity)};
    setting.fits = WidthOf(setting.lines) * size <= room.x && HeightOf(setting) <= room.y &&
                   std::ranges::none_of(setting.lines, &TextLine::splitsWord);
    return setting;
}

const Text::Setting& Text::Typeset() const {
    // Called for its side effect: it drops the setting when text or style has changed, so the
    // check below cannot return a stale one.
    Letters();
    if (mSetting && mTypesetRect == Frame().LocalRect()) return *mSetting;

    // With size 32 and no minimum, the type goes 32, 30.72, 29.49 and so on, and the last try is
    // exactly 16. A minimum above the size leaves the type at its size.
    const float smallest = !style.shrink ? style.size : style.minSize > 0 ? style.minSize : style.size / 2;
    Setting setting = SetAt(style.size);
    while (!setting.fits && setting.size > smallest) setting = SetAt(std::max(setting.size * kShrinkStep, smallest));
    mTypesetRect = Frame().LocalRect();
    mMeshColor.reset();
    return mSetting.emplace(std::move(setting));
}

float Text::HeightOf(const Setting& setting) const {
    const auto lines = static_cast<float>(setting.lines.size());
    // The last line adds no spacing below itself: three lines at size 32 and normal spacing take
    // 32 * 3.4 = 108.8.
    return lines == 0 ? 0 : setting.size * (1 + (lines - 1) * kLinePitch * style.lineSpacing);
}

// The result points into the cached letters, so it must not be kept across a change of text or
// style.
std::vector<Text::PlacedLetter> Text::PlaceLetters() const {
    const Setting& setting = Typeset();
    const Rect room = Frame().LocalRect();
    const float height = HeightOf(setting);
    const Vec2 share = SpareShare(style.align);

    std::vector<PlacedLetter> placed;
    // The y axis points up, so the pen starts half a line below the top of the block. For a room
    // from -50 to 50, a height of 32 and a share of 0.5, that is -50 + 34 + 32 - 16 = 0.
    Vec2 pen(0, room.min.y + (room.size.y - height) * share.y + height - setting.size / 2);
    for (const TextLine& line : setting.lines) {
        pen.x = room.min.x + (room.size.x - line.width * setting.size) * share.x;
        for (const Letter& letter : line.letters) {
            // Kerning belongs to the gap before a letter, and the first of a line has none.
            if (&letter != line.letters.data()) pen.x += letter.kerning * setting.size;
            placed.push_back({&letter, pen});
            pen.x += letter.advance * setting.size;
        }
        pen.y -= kLinePitch * style.lineSpacing * setting.size;
    }
    return placed;
}

}  // namespace engine
