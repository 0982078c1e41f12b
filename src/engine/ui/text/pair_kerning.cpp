/*
 * Looks up pair kerning directly in the bytes of a font's GPOS table. The constructor collects the
 * positions of the pair adjustment subtables; a query then asks them in order, and the first that
 * has an answer ends the search, even if that answer is zero. Offsets in the table count from the
 * structure that holds them, so each is added to its parent's position.
 */
#include "engine/ui/text/pair_kerning.h"

#include <bit>

namespace engine {
namespace {

constexpr int kPairAdjustmentLookup = 2;
constexpr int kListFormat = 1;         // glyphs are listed one by one; format 2 lists ranges or classes
constexpr unsigned kAdvanceField = 4;  // the bit of a value format that stands for the x advance

int RecordBytes(unsigned valueFormat) {
    return 2 * std::popcount(valueFormat);
}

}  // namespace

PairKerning::PairKerning(std::vector<uint8_t> table) : mTable(std::move(table)) {
    const int lookups = Word(8);
    for (int i = 0; i < Word(lookups); ++i) {
        const int lookup = lookups + Word(lookups + 2 + 2 * i);
        if (Word(lookup) != kPairAdjustmentLookup) continue;
        for (int j = 0; j < Word(lookup + 4); ++j) mSubtables.push_back(lookup + Word(lookup + 6 + 2 * j));
    }
}

int PairKerning::Between(int left, int right) const {
    for (const int subtable : mSubtables)
        if (const auto adjustment = Adjustment(subtable, left, right)) return *adjustment;
    return 0;
}

int PairKerning::Word(int at) const {
    const auto index = static_cast<size_t>(at);
    // Numbers are stored high byte first. Past the end reads as 0, so an empty table yields no
    // lookups.
    return index + 1 < mTable.size() ? mTable[index] << 8 | mTable[index + 1] : 0;
}

std::optional<int> PairKerning::CoverageIndex(int coverage, int glyph) const {
    const bool listed = Word(coverage) == kListFormat;
    for (int i = 0, count = Word(coverage + 2); i < count; ++i) {
        const int entry = coverage + 4 + i * (listed ? 2 : 6);
        if (listed && Word(entry) == glyph) return i;
        // A range holds its first glyph, last glyph and the index of the first: for 40 to 49 from
        // index 7, glyph 43 has index 10.
        if (!listed && Word(entry) <= glyph && glyph <= Word(entry + 2)) return Word(entry + 4) + glyph - Word(entry);
    }
    return std::nullopt;
}

int PairKerning::ClassOf(int classes, int glyph) const {
    if (Word(classes) == kListFormat) {
        const int index = glyph - Word(classes + 2);
        return index >= 0 && index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    for (int i = 0, count = Word(classes + 2); i < count; ++i) {
        const int range = classes + 4 + 6 * i;
        if (Word(range) <= glyph && glyph <= Word(range + 2)) return Word(range + 4);
    }
    // Class 0 is a real class, for glyphs that are not listed, and has its own row or column.
    return 0;
}

std::optional<int> PairKerning::Adjustment(int subtable, int left, int right) const {
    const auto covered = CoverageIndex(subtable + Word(subtable + 2), left);
    const auto leftFormat = static_cast<unsigned>(Word(subtable + 4));
    if (!covered || !(leftFormat & kAdvanceField)) return std::nullopt;

    const int pairBytes = RecordBytes(leftFormat) + RecordBytes(static_cast<unsigned>(Word(subtable + 6)));
    const auto advanceIn = [&](int record) {
        // Fields are stored in the order of their bits, so those of the lower bits come before the
        // advance: format 5 skips 2 bytes, format 4 none. The cast restores the sign, as 65486
        // stands for -50.
        return static_cast<int16_t>(Word(record + RecordBytes(leftFormat & (kAdvanceField - 1))));
    };

    if (Word(subtable) == kListFormat) {
        const int pairs = subtable + Word(subtable + 10 + 2 * *covered);
        for (int i = 0, count = Word(pairs); i < count; ++i) {
            const int pair = pairs + 2 + i * (2 + pairBytes);
            if (Word(pair) == right) return advanceIn(pair + 2);
        }
        // An unlisted pair leaves the question to the next subtable.
        return std::nullopt;
    }
    const int row = ClassOf(subtable + Word(subtable + 8), left);
    const int column = ClassOf(subtable + Word(subtable + 10), right);
    // Records lie row by row after 16 bytes of header. With 10 columns and 2 bytes a pair, row 2
    // and column 3 are at 16 + 23 * 2 = 62.
    return advanceIn(subtable + 16 + (row * Word(subtable + 14) + column) * pairBytes);
}

}  // namespace engine
