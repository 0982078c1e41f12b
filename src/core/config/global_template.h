#pragma once

#include "core/config/table.h"

namespace core {

/// Named figures that tune the whole game.
struct GlobalTemplate : Table<GlobalTemplate> {
    float value = 0;

    static float Value(std::string_view name) { return Require(name).value; }
    /// Cut to a whole number.
    static int Int(std::string_view name) { return ToInt(Value(name)); }

    void Read(Cells& cells) override { cells(value); }
};

}  // namespace core
