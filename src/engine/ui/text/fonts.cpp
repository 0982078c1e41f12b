#include "engine/ui/text/fonts.h"

#include "engine/base/strings.h"
#include "engine/engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLatinFamily = "League Spartan";
constexpr std::string_view kLatinFiles[] = {"LeagueSpartan-ExtraBold.otf", "LeagueSpartan-SemiBold.otf"};
constexpr std::string_view kCjkFile = "NotoSansCJK-Bold.ttc";
constexpr std::string_view kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};

// Both faces hang from the middle of the line, so that a label is centred in every script.
constexpr float kCapitalMiddle = 0.33f;
constexpr float kIdeographMiddle = 0.38f;
// Ideographs fill their whole square, and at full size would tower over the small Latin capitals.
constexpr float kIdeographScale = 0.88f;
// Their boldest weight is lighter than the heavy Latin one.
constexpr float kHeavyIdeographSwell = 0.007f;

// These fill half of their square or less, which would push a centred line to the left.
constexpr std::u32string_view kWidePunctuation = U"、。，：；！？）」』】";

/// The same character is drawn differently from region to region.
std::string_view CjkFamily() {
    const std::string language = ToLower(Engine::Get().Settings().language);
    if (language == "japanese") return "Noto Sans CJK JP";
    if (language == "korean") return "Noto Sans CJK KR";
    return language == "chinesetraditional" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

/// A copy among the assets, as a packaged game would carry, comes before the installed one.
fs::path FindFontFile(std::string_view name) {
    if (const fs::path packed = Engine::Get().Settings().assetsDir / "Fonts" / name; fs::exists(packed)) return packed;
    for (const std::string_view folder : kFontFolders) {
        std::error_code unreadable;
        for (const auto& entry : fs::recursive_directory_iterator(folder, unreadable))
            if (entry.path().native().ends_with(name)) return entry.path();
    }
    throw Error("the font {} is not installed: see tools/packages.txt", name);
}

Glyph GlyphIn(FontFace& face, char32_t character, float scale, float middle) {
    const int index = face.GlyphOf(character);
    return {&face, index, face.Advance(index) * scale, scale, -middle * scale};
}

float BlankRightOf(const Glyph& glyph) {
    float inkEnd = 0;
    for (const OutlineEdge& edge : glyph.Outline()) inkEnd = std::max(inkEnd, edge.to.x);
    return glyph.advance - inkEnd;
}

}  // namespace

std::vector<OutlineEdge> Glyph::Outline() const {
    std::vector<OutlineEdge> edges = face->Outline(index);
    const Vec2 origin(0, baseline);
    for (OutlineEdge& edge : edges) edge = {origin + edge.from * scale, origin + edge.to * scale};
    return edges;
}

const Glyph& Fonts::Find(char32_t character, FontWeight weight) {
    const auto slot = static_cast<size_t>(weight);
    if (const auto known = mGlyphs[slot].find(character); known != mGlyphs[slot].end()) return known->second;

    Glyph glyph = GlyphIn(Face(kLatinFiles[slot], kLatinFamily), character, 1, kCapitalMiddle);
    if (glyph.index == 0) {
        glyph = GlyphIn(Face(kCjkFile, CjkFamily()), character, kIdeographScale, kIdeographMiddle);
        if (weight == FontWeight::Heavy) glyph.swell = kHeavyIdeographSwell;
        if (kWidePunctuation.find(character) != std::u32string_view::npos) glyph.blankTail = BlankRightOf(glyph);
    }
    return mGlyphs[slot][character] = glyph;
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
    if (left.face != right.face || left.scale == kIdeographScale) return 0;
    const auto [pair, isNew] = mKerning.try_emplace({&left, &right});
    if (isNew) pair->second = left.face->Kerning(left.index, right.index);
    return pair->second;
}

FontFace& Fonts::Face(std::string_view file, std::string_view family) {
    const auto open = mFaces.find(file);
    return open != mFaces.end() ? open->second : mFaces.try_emplace(file, FindFontFile(file), family).first->second;
}

}  // namespace engine
