/*
 * Turns the command line into Options, builds a Driver from them and lets RunShell feed it
 * standard input until that ends. The exit status is a success only if RunShell reports a clean
 * run. Bad options end the program before a driver exists, and messages about exceptions go to
 * standard error, apart from the answers on standard output.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/scene/resources.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/shell.h"

namespace {

using namespace playtest;

Vec2i ParseSize(const std::string& text) {
    constexpr int kLargestSide = 8192;
    const std::vector<std::string> sides = Split(text, "x");
    // A side that is no number becomes 0, and so does everything when there are not exactly two
    // parts. The range check below then refuses all of these in one go.
    const Vec2i size =
        sides.size() == 2 ? Vec2i(TryParseInt(sides[0]).value_or(0), TryParseInt(sides[1]).value_or(0)) : Vec2i(0);
    // Clamping changes a size only when a side is outside 1 to 8192: 540x960 stays as it is, while
    // 9000x100 becomes 8192x100 and is refused.
    if (size != glm::clamp(size, 1, kLargestSide))
        throw CLI::ValidationError("--size", "expected WxH, such as 540x960");
    return size;
}

template <class T>
T Required(std::optional<T> value, const std::string& option, const std::string& problem) {
    // CLI11 handles a ValidationError as a parse error, so a bad value is reported like any other
    // mistake on the command line.
    if (!value) throw CLI::ValidationError(option, problem);
    return *value;
}

void Declare(CLI::App& line, Options& options) {
    // The readers run while the line is parsed, after Declare has returned. They refer to the
    // caller's options, which must therefore still exist then.
    const auto add = [&](const char* name, const char* help, const std::function<void(const std::string&)>& read) {
        line.add_option_function<std::string>(name, read, help);
    };
    add("--data-dir", "Where the store lives (default: a fresh temporary folder)",
        [&](auto& text) { options.dataDir = text; });
    // capture_default_str puts the value that Options has now into the help. The options made with
    // add have their defaults written out by hand, to be changed along with Options.
    line.add_option("--seed", options.seed, "Of the random source")->capture_default_str();
    line.add_option("--language", options.language, "The system language's name")->capture_default_str();
    add("--size", "The screen in pixels (default: 540x960)", [&](auto& text) { options.size = ParseSize(text); });
    line.add_option("--fps", options.fps, "Frames a simulated second")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    add("--now", "The local clock at the start (default: 2024-01-01T12:00:00)",
        [&](auto& text) { options.now = Required(ParseDateTime(text), "--now", "expected YYYY-MM-DDTHH:MM:SS"); });
    add("--remote", "Answer the remote-parameter request with this file",
        [&](auto& file) { options.remote = Required(ReadFile(file), "--remote", "cannot read " + file); });
    line.add_flag("--draw", options.draw, "Draw every frame, and wait for it to finish");
    line.add_flag("--phone", options.phone,
                  "Over the phone's own bridge, in a Java machine with stand-ins for the phone's classes");
    add("--keep-saves", "Also keep every write of the store that reaches the disk, as DIR/1.json, DIR/2.json, ...",
        [&](auto& folder) { options.keepSaves = folder; });
    line.add_option("--kill-after-save", options.killAfterSave,
                    "End by SIGKILL as soon as the store's Nth write is on the disk")
        ->check(CLI::PositiveNumber);
    line.add_option("--kill-in-save", options.killInSave,
                    "End by SIGKILL in the middle of the store's Nth write, before it takes the store's name")
        ->check(CLI::PositiveNumber);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App line("Plays Wrecklane by the commands on standard input: see docs/playtest.md.");
    Declare(line, options);
    // Returns from main by itself on a parse error, and also after printing the help.
    CLI11_PARSE(line, argc, argv);

    // Stays false unless RunShell returns true, so a throw on the way counts as a failure.
    bool clean = false;
    Guard("playtest", [&] {
        Driver driver(options);
        clean = RunShell(driver, std::cin, std::cout);
    });
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
