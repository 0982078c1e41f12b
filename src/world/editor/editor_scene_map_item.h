#pragma once

#include <string>

#include "world/world.h"

namespace world {

/// An entry of the editor's list: a segment's name under a small model of it.
class EditorSceneMapItem : public Component {
public:
    std::string filePath;  ///< the segment's resource path
    Event<EditorSceneMapItem&> onClick;

    static EditorSceneMapItem& Create(Node& parent, const std::string& path);

private:
    void Init(const std::string& path);
};

}  // namespace world
