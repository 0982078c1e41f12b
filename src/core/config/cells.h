#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"

namespace core {

/// A column that lists keys of another table. A key that the other table lacks gives a null entry.
template <class Row>
struct References {
    const Row*& first;
    std::vector<const Row*>& list;
};
template <class Row>
References(const Row*&, std::vector<const Row*>&) -> References<Row>;

// One overload for each kind of cell. A number or a flag that does not read is 0 or false; a vector raises an error.
void ReadCell(std::string_view cell, std::string& text);
void ReadCell(std::string_view cell, int& integer);
void ReadCell(std::string_view cell, float& number);
void ReadCell(std::string_view cell, bool& flag);
void ReadCell(std::string_view cell, Vec3& vector);

template <class Row>
void ReadCell(std::string_view cell, References<Row> references) {
    for (const std::string& key : Split(cell, ","))
        if (!key.empty()) references.list.push_back(Row::Tem(key));
    if (!references.list.empty()) references.first = references.list.front();
}

/// One row of a table's text, read from left to right: `cells(Icon, References{Levels, LevelsList})`.
class Cells {
public:
    explicit Cells(std::string_view row) : mCells(Split(row, "%^%")) {}

    /// Raises an error when the row runs out of cells.
    template <class... Columns>
    void operator()(Columns&&... columns) {
        (ReadCell(Next(), columns), ...);
    }

private:
    std::string_view Next();

    std::vector<std::string> mCells;
    size_t mNext = 0;
};

/// What a weapon of `level` (from 1) takes from a comma list of numbers: the last one serves every higher level.
float LevelValue(std::string_view levelList, int level);

}  // namespace core
