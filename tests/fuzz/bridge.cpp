// Messages from the native layer: a method's name and an argument whose values are joined by "#%#". One that does not
// read is dropped with a warning that names it; nothing escapes as an error of the frame.
#include "app/bridge/vexa_application.h"
#include "engine/scene/scenes.h"
#include "fuzz_support.h"

// The method, a line feed, and the argument.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::ForInput(2000);

    const std::string_view input = fuzz::Text(data, size);
    const size_t split = input.find('\n');
    const std::string_view method = input.substr(0, split);
    const std::string_view argument = split == input.npos ? "" : input.substr(split + 1);
    const engine::LogCapture errors(engine::LogLevel::Error);
    engine::Scenes::Send(app::VexaApplication::kNodeName, method, argument);
    game.Frames(1);
    if (!errors.Lines().empty()) fuzz::Broken("a native message never ends in an error", errors.Lines().front());
    return 0;
}
