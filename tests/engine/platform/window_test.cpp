/*
 * Runs the engine in a real window on a private X server and plays a user against it. The game
 * loop keeps the test's own thread, while a second thread sends input with xdotool and waits for
 * the effects in the atomic fields of a component. That thread ends the loop by raising a signal,
 * and only then are the results of the loop checked. A separate test covers the naming of
 * languages.
 */
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/platform/desktop.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// An X server of its own, which is this process's display for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int number = 0;
        // Waits for two numbers: the shell prints its process id and then becomes the server by
        // exec, so the id is the server's own; the server writes its display number once it has
        // chosen one.
        if (!mOutput || std::fscanf(mOutput.get(), "%d %d", &mProcess, &number) != 2) throw Error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    }
    ~VirtualDisplay() {
        // Has to come before the pipe is closed, because pclose waits for the process to end.
        kill(mProcess, SIGTERM);
        unsetenv("DISPLAY");
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> mOutput{
        popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x800x24 -nolisten tcp -noreset", "r"), pclose};
    pid_t mProcess = 0;
};

/// What the game saw, for the player's thread to read.
class Witness : public Component {
public:
    // Written on the game's thread and read on the player's, hence atomic.
    std::atomic<int> frames, clicks, backs, width;
    std::atomic<bool> focused = true;

private:
    void OnUpdate() override {
        ++frames;
        backs += Input::TimesPressed(Key::Back);
        width = Screen::Size().x;
    }
    void OnFocus(bool hasFocus) override { focused = hasFocus; }
};

bool Eventually(const std::function<bool()>& done) {
    // Gives up after 3000 waits of 10 ms, about 30 s, so a lost event fails the test instead of
    // hanging it.
    for (int tries = 0; tries < 3000 && !done(); ++tries) std::this_thread::sleep_for(10ms);
    return done();
}

void Xdotool(std::string_view commands) {
    // The shell puts the window's id into w, which the commands use as $w. If no window is found,
    // the command fails and so does the check.
    EXPECT_EQ(std::system(fmt::format("w=$(xdotool search --name WindowTest) && xdotool {}", commands).c_str()), 0)
        << commands;
}

using RealWindow = EngineTest;

TEST_F(RealWindow, TakesClicksKeysAndSizesStandsStillWithoutFocusAndQuitsOnASignal) {
    // The final 0 keeps a driver that the environment already names.
    setenv("ALSOFT_DRIVERS", "null", 0);
    const VirtualDisplay display;
    // Made after the display, whose address it needs, and destroyed before it.
    const Window window({.title = "WindowTest", .size = Vec2i(192, 320)});
    Node& canvas = Build(R"({"components": {"Canvas": {}}, "children": [{"components": {"Button": {},
        "RectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [1, 1]}, "Image": {"takesHits": true}}}]})");
    Witness& game = canvas.Add<Witness>();
    canvas.GetInChildren<Button>()->onClick.Add(game, [&] { ++game.clicks; });

    // Declared last, so it is joined before the window and the display go. Its checks do not
    // return early, so it gets to the signal that ends the loop even when one fails.
    const std::jthread player([&] {
        EXPECT_TRUE(Eventually([&] { return game.frames > 0; }));
        // The button is the upper right quarter: the first two clicks miss it.
        Xdotool("windowfocus --sync $w mousemove -w $w 150 250 click 1 mousemove -w $w 40 60 click 1");
        Xdotool("mousemove -w $w 150 60 click 1");
        EXPECT_EQ(std::system("xdotool key Escape"), 0);
        // Input arrives in order: once the key is seen, the three clicks before it have been
        // handled, and the count below is final.
        EXPECT_TRUE(Eventually([&] { return game.backs == 1; }));
        EXPECT_EQ(game.clicks, 1);

        Xdotool("windowsize $w 400 600");
        EXPECT_TRUE(Eventually([&] { return game.width == 400; }));
        // In the new size the button covers x 200 to 400 and y 0 to 300; this point lay outside
        // the old window.
        Xdotool("mousemove -w $w 380 280 click 1");
        EXPECT_TRUE(Eventually([&] { return game.clicks == 2; }));

        Xdotool("windowunmap $w");
        EXPECT_TRUE(Eventually([&] { return !game.focused; }));
        // Taken after the loss of focus; an unchanged count 300 ms later shows that the loop
        // stands still.
        const int frames = game.frames;
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(game.frames, frames);
        Xdotool("windowmap --sync $w windowfocus $w");
        EXPECT_TRUE(Eventually([&] { return game.frames > frames; }));
        std::raise(SIGTERM);
    });
    RunInWindow(*mEngine, window);
    EXPECT_TRUE(mEngine->QuitRequested());
}

TEST(LanguageNames, TellTheChineseScriptsApartByCountry) {
    // The country decides only between the Chinese scripts: Korean needs none, and an unknown
    // language stays unknown even with TW.
    for (const auto& [language, country, name] : {std::tuple{"zh", "CN", "ChineseSimplified"},
                                                  {"zh", "HK", "ChineseTraditional"},
                                                  {"ko", "", "Korean"},
                                                  {"xx", "TW", "Unknown"}})
        EXPECT_EQ(LanguageName(language, country), name);
}

}  // namespace
}  // namespace engine
