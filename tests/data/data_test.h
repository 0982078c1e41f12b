/*
 * Gives the tests of the real assets their common ground: the fixture registers all components and
 * reads lists and cars from the tables, and the matchers turn a broken reference into a readable
 * failure. Each matcher looks a key, sprite or path up in the loaded data.
 */
#pragma once

#include "components.h"
#include "core/config/tables.h"
#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"
#include "engine/scene/resources.h"
#include "support/app_test.h"

namespace app {

/// Checks the real assets against the rules that the code relies on (docs/tables.md). One file a subject.
class DataTest : public AppTest {
protected:
    DataTest() { RegisterAllComponents(); }

    static std::vector<float> Numbers(std::string_view commaList) {
        std::vector<float> numbers;
        for (const std::string& part : Split(commaList, ",")) numbers.push_back(ParseFloat(part));
        return numbers;
    }
    static std::vector<const CarTemplate*> PlayerCars() {
        std::vector<const CarTemplate*> cars;
        // Cars are numbered from 1, and CarCount itself is included.
        for (int index = 1; index <= GlobalTemplate::Int("CarCount"); ++index)
            cars.push_back(&CarTemplate::ByIndex(index));
        return cars;
    }
};

MATCHER(IsAText, "is a key of the text table") {
    return StringTemplate::Tem(arg) != nullptr;
}
MATCHER(IsASound, "is a key of the sound table") {
    return SoundTemplate::Tem(arg) != nullptr;
}
MATCHER_P(IsASpriteOf, atlas, "is a sprite of its atlas") {
    return UIAtlas::GetSprite(atlas, arg) != nullptr;
}
MATCHER(IsAResource, "is the path of a JSON resource") {
    return Resources::Exists(arg, "json");
}
// Folder and name are joined as they are, so the folder must bring its own separator.
MATCHER_P(IsEmptyOrIn, folder, std::string("is empty, or a template in ") + folder) {
    return arg.empty() || Resources::Exists(folder + arg, "json");
}
// Expects a list of row pointers, in which null stands for a row that was not found.
MATCHER(AreAllRows, "names only rows that exist") {
    return std::ranges::find(arg, nullptr) == arg.end();
}

}  // namespace app
