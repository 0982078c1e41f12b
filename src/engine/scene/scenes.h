#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace engine {

enum class LoadMode {
    Single,    ///< replaces everything but the nodes kept across loads
    Additive,  ///< on top of what is there
};

/// Scenes by name: the scene "GameScene" is the template "Scenes/GameScene".
class Scenes {
public:
    /// The load happens at the end of the frame. The old scene's destruction hooks run first.
    static void Load(std::string name, LoadMode mode = LoadMode::Single);
    /// The scene last loaded as the only one.
    static const std::string& Current() { return Service<Scenes>().mCurrent; }
    /// After every load, whether or not it succeeded.
    static Event<>& Loaded() { return Service<Scenes>().mLoaded; }
    /// During a load that replaces the scenes: once the old ones are gone, before the new one is made.
    static Event<>& Unloaded() { return Service<Scenes>().mUnloaded; }

    /// The hidden parent of the top nodes, for searches and walks through everything.
    static Node& Root();
    /// The first active node of that name, in tree order.
    static Ref<Node> FindActive(std::string_view name);
    /// Sends a message to the active node of that name. One that nobody takes is logged and dropped.
    static void Send(std::string_view nodeName, std::string_view method, std::string_view argument);

private:
    friend class Engine;
    void RunPendingLoads();

    struct Request {
        std::string name;
        LoadMode mode;
    };
    std::vector<Request> mPending;
    std::string mCurrent;
    Event<> mLoaded;
    Event<> mUnloaded;
};

}  // namespace engine
