/*
 * Reads a level's gift box from its Box text, a percentage and a tag parted by a comma, such as
 * "60,car".
 */
#include "app/state/level_info_helper.h"

namespace app {
namespace {

struct Box {
    std::string percent;
    std::string tag;
};

Box BoxOf(const LevelInfoTemplate& level) {
    const std::vector<std::string> parts = Split(level.Box, ",");
    if (parts.size() < 2) throw Error("the gift box of level \"{}\" has no tag", level.key);
    return {parts[0], parts[1]};
}

}  // namespace

std::string LevelInfoHelper::GetBoxTag(const LevelInfoTemplate& level) {
    const Box box = BoxOf(level);
    // Compared as text, so the table must write a full box as exactly 100.
    return box.percent == "100" ? box.tag : "";
}

LevelInfoHelper::BoxProgress LevelInfoHelper::GetBoxTag(const LevelInfoTemplate* previous,
                                                        const LevelInfoTemplate& current) {
    // After levels at 60 and 100 the box fills from 60 to 100; a following level at 40 fills it
    // from 0.
    const float before = previous != nullptr ? ParseFloat(BoxOf(*previous).percent) : 0;
    const Box box = BoxOf(current);
    // A box that was full has given its gift, and starts empty.
    return {before >= kFull ? 0 : before, ParseFloat(box.percent), box.tag};
}

}  // namespace app
