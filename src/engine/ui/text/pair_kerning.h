#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// The kerning of an OpenType font. FreeType reads only the old "kern" table, which our fonts do not have, so this
/// reads the pair adjustments of the "GPOS" table.
class PairKerning {
public:
    PairKerning() = default;
    explicit PairKerning(std::vector<uint8_t> table);

    /// What to add to the advance of the glyph `left` when `right` follows it, in font units.
    int Between(int left, int right) const;

private:
    /// The 16-bit number at this byte of the table; 0 beyond its end.
    int Word(int at) const;
    std::optional<int> CoverageIndex(int coverage, int glyph) const;
    int ClassOf(int classes, int glyph) const;
    std::optional<int> Adjustment(int subtable, int left, int right) const;

    std::vector<uint8_t> mTable;
    std::vector<int> mSubtables;  // byte offsets, in the order of precedence
};

}  // namespace engine
