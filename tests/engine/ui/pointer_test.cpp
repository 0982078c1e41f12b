/*
 * Sends fingers at overlapping squares and checks which node is hit and which press and drag
 * events it hears, in what order. The recorders write each event as a word into one string, which
 * Take returns and empties, so every check sees only the events since the last. The events go to
 * the nearest handler at or above the graphic that was hit.
 */
#include "engine/ui/pointer.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

// The middle of the 768 by 1280 screen, where squares land by default.
constexpr Vec2 kCentre{384, 640};

// Handles presses but not drags, so a drag that starts on it is left to a parent.
struct PressRecorder : Component, PressHandler {
    std::string calls;
    void OnPointerDown(const PointerEvent&) override { calls += "down "; }
    void OnPointerUp(const PointerEvent&) override { calls += "up "; }
    void OnPointerClick(const PointerEvent&) override { calls += "click "; }
    std::string Take() { return std::exchange(calls, {}); }
};

struct Recorder : PressRecorder, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { calls += "begin "; }
    void OnDrag(const PointerEvent& event) override { calls += fmt::format("drag{} ", event.delta.x); }
    void OnEndDrag(const PointerEvent&) override { calls += "end "; }
};

class Pointer : public CanvasTest {
protected:
    // Takes hits but has no handlers until a test adds a recorder.
    static Node& Square(Node& parent, float side = 200) {
        Image& image = Node::Create("Square", parent).Add<Image>();
        image.takesHits = true;
        image.Frame().SetSize(Vec2(side));
        return image.GetNode();
    }
};

TEST_F(Pointer, TheTopmostGraphicThatTakesHitsStopsTheFinger) {
    struct Case {
        const char* name;
        void (*change)(Node& group, Image& top);
        bool hitsTop;
    };
    // Each change is made to a fresh group lying over the lower square. Being invisible does not
    // stop a hit; being disabled, inactive, flat, masked or drawn underneath does.
    const Case cases[] = {
        {"as made", [](Node&, Image&) {}, true},
        {"transparent", [](Node&, Image& top) { top.color.a = 0; }, true},
        {"faded out", [](Node& group, Image&) { group.Add<CanvasGroup>().alpha = 0; }, true},
        {"margin", [](Node&, Image& top) { top.Frame().SetSize({}), top.hitMargin = 100; }, true},
        {"flag", [](Node&, Image& top) { top.takesHits = false; }, false},
        {"disabled", [](Node&, Image& top) { top.SetEnabled(false); }, false},
        {"inactive", [](Node& group, Image&) { group.SetActive(false); }, false},
        {"scale 0", [](Node& group, Image&) { group.SetLocalScale({1, 0, 1}); }, false},
        {"turned away", [](Node& group, Image&) { group.SetLocalEuler({0, 0, 45}); }, false},
        {"group flag", [](Node& group, Image&) { group.Add<CanvasGroup>().takesHits = false; }, false},
        {"masked", [](Node& group, Image&) { group.Add<Mask>().Frame().SetSize({50, 50}); }, false},
        {"earlier sibling", [](Node& group, Image&) { group.SetAsFirstSibling(); }, false},
        {"lower canvas", [](Node& group, Image&) { group.Add<Canvas>().order = -1; }, false},
    };
    const Node& below = Square(*mCanvas);
    for (const Case& each : cases) {
        Node& group = Node::Create("Group", mCanvas);
        Node& top = Square(group);
        each.change(group, *top.Get<Image>());
        // 90 along both axes is close to a corner of the square. Turned by 45 degrees, the square
        // reaches only where the two offsets add up to 141, so 180 misses it.
        EXPECT_EQ(HitTest(kCentre + 90.f).Get(), each.hitsTop ? &top : &below) << each.name;
        group.DestroyNow();
    }
    // The squares reach 100 from the centre, so this is just outside.
    EXPECT_FALSE(HitTest(kCentre + 101.f));
}

TEST_F(Pointer, DragAndUpStayWithTheNodeThatTookTheDown) {
    Node& button = Square(*mCanvas);
    // The small child is what gets hit, but it has no handler, so the press goes up to the button.
    Square(button, 50);
    Recorder& recorder = button.Add<Recorder>();

    Down(kCentre);
    // Nine pixels are still a tap, while the twelve further down start a drag. The first drag
    // event reports all 12, and the drag replaces the click.
    Move(kCentre + Vec2(9, 0));
    Up();
    EXPECT_EQ(recorder.Take(), "down up click ");

    Down(kCentre);
    Move(kCentre + Vec2(12, 0));
    Move(kCentre + Vec2(300, 0));
    Up();
    EXPECT_EQ(recorder.Take(), "down begin drag12 drag288 up end ");

    // Both arrive before any frame runs, so the press must not be lost when the finger is already
    // up again.
    Input::FingerDown(kCentre);
    Input::FingerUp();
    Frames();
    EXPECT_EQ(recorder.Take(), "down up click ") << "a tap within one frame";

    // A later sibling without handlers. It still takes the hit, and the button beneath is not its
    // parent, so nobody hears the tap.
    Square(*mCanvas);
    Tap(kCentre);
    EXPECT_EQ(recorder.Take(), "") << "covered";
}

TEST_F(Pointer, AParentsDragTakesTheFingerFromAnItem) {
    Node& list = Square(*mCanvas);
    Recorder& outer = list.Add<Recorder>();
    PressRecorder& item = Square(list).Add<PressRecorder>();
    Down(kCentre);
    Move(kCentre + Vec2(20, 0));
    Up();
    // The item took the press, so it is told of the end with "up", but the list's drag costs it
    // the click. The list never hears "down".
    EXPECT_EQ(item.Take(), "down up ");
    EXPECT_EQ(outer.Take(), "begin drag20 end ");
}

TEST_F(Pointer, ANodeThatGoesWhilePressedHearsNoMore) {
    Node& button = Square(*mCanvas);
    Recorder& recorder = button.Add<Recorder>();
    Down(kCentre);
    button.SetActive(false);
    Up();
    // Once inactive, the node is not even told that the finger was lifted.
    EXPECT_EQ(recorder.Take(), "down ");

    button.SetActive(true);
    Down(kCentre);
    // The recorder goes with its node, so its text must not be read after this. The moves only
    // have to get by without a target.
    button.Destroy();
    Move(kCentre + 30.f);
    Move(kCentre + 60.f);
    Up();
}

}  // namespace
}  // namespace engine
