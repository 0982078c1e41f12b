/*
 * Puts scene loads in a queue and carries them out later, in the order they were asked for, by
 * instantiating templates. It also finds active nodes by name and passes messages to them.
 */
#include "engine/scene/scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/templates.h"

namespace engine {

void Scenes::Load(std::string name, LoadMode mode) {
    Service<Scenes>().mPending.push_back({std::move(name), mode});
}

Node& Scenes::Root() {
    return Service<SceneGraph>().Root();
}

Ref<Node> Scenes::FindActive(std::string_view name) {
    Ref<Node> found;
    // The walk goes on to its end, so `found` must not be overwritten by later matches.
    Root().Walk(
        [&](Node& node) {
            if (!found && node.Name() == name) found = node;
        },
        Search::Active);
    return found;
}

void Scenes::Send(std::string_view nodeName, std::string_view method, std::string_view argument) {
    const Ref<Node> node = FindActive(nodeName);
    if (!node || !node->Send(method, argument)) Log::Warning("Nothing on \"{}\" takes \"{}\"", nodeName, method);
}

void Scenes::RunPendingLoads() {
    // Taken out first, so a load requested by a hook or listener during this call waits for the
    // next one.
    const std::vector<Request> requests = std::exchange(mPending, {});
    for (const Request& request : requests) {
        if (request.mode == LoadMode::Single) {
            Service<SceneGraph>().Unload();
            // Destruction hooks still see the old name in Current(), while listeners of Unloaded()
            // already see the new one. An additive load leaves it alone.
            mCurrent = request.name;
            mUnloaded();
        }
        Guard("loading a scene", [&] { Instantiate("Scenes/" + request.name); });
        mLoaded();
    }
#ifdef __GLIBC__
    // The allocator keeps what the scene before let go of, tens of megabytes of it, unless told to hand it back.
    if (!requests.empty()) malloc_trim(0);
#endif
}

}  // namespace engine
