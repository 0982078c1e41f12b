/*
 * Turns the text cells of a table row into typed values, handed out strictly from left to right.
 * Cells left over at the end of a row raise no error.
 */
#include "core/config/cells.h"

#include "core/util/pemba_helper.h"

namespace core {

void ReadCell(std::string_view cell, std::string& text) {
    text = cell;
}

void ReadCell(std::string_view cell, int& integer) {
    integer = TryParseInt(cell).value_or(0);
}

void ReadCell(std::string_view cell, float& number) {
    number = TryParseFloat(cell).value_or(0);
}

void ReadCell(std::string_view cell, bool& flag) {
    // " TRUE " reads as true, but "1" reads as false.
    flag = ToLower(Trim(cell)) == "true";
}

void ReadCell(std::string_view cell, Vec3& vector) {
    vector = PembaHelper::GetVector3(cell);
}

std::string_view Cells::Next() {
    if (mNext == mCells.size()) throw Error("it has only {} cells", mCells.size());
    return mCells[mNext++];
}

float LevelValue(std::string_view levelList, int level) {
    const std::vector<std::string> values = Split(levelList, ",");
    // For "10,12,15", level 2 gives 12, level 5 gives 15 and level 0 gives 10.
    return ParseFloat(values[Clamp(level, 1, static_cast<int>(values.size())) - 1]);
}

}  // namespace core
