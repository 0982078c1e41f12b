// Object templates: a JSON file of nodes and components, which may include others from the assets. A bad one must
// raise an error that names a template file, and leave nothing behind.
#include "engine/scene/templates.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::ForInput(500);
    engine::Node& top = engine::Node::Create("FuzzTop");
    engine::Resources::Provide("Fuzz/Template", "json", std::string(fuzz::Text(data, size)));
    try {
        engine::Instantiate("Fuzz/Template", top);
        game.Frames(2);
    } catch (const engine::Error& error) {
        if (std::string_view(error.what()).find(".json") == std::string_view::npos)
            fuzz::Broken("a template's error names its file", error.what());
        if (top.ChildCount() != 0) fuzz::Broken("a bad template leaves nothing behind", error.what());
    }
    top.DestroyNow();
    return 0;
}
