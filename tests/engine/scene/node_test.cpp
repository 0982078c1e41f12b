/*
 * Checks the life of nodes: the order of their hooks, destruction at awkward moments, lookup,
 * poses, scene loads and event handlers. A Tracer writes each hook it gets into the shared sTrace
 * and then runs the action that the test hung on that hook, which is how a test steps in during a
 * frame. The fixture clears the trace at the start, and Frames() moves the engine on so that hooks
 * and waiting destructions run.
 */
#include "engine/base/event.h"
#include "engine/scene/child.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> sTrace;

/// Writes each hook into the trace, then does whatever the test has asked for in that hook.
struct Tracer : Component {
    std::map<std::string, std::function<void()>> also;

    void Note(const std::string& hook) {
        sTrace.push_back(GetNode().Name() + "." + hook);
        // Looked up with contains first, since also[hook] alone would insert an empty function,
        // and calling that throws.
        if (also.contains(hook)) also[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    bool OnMessage(std::string_view method, std::string_view argument) override {
        Note(fmt::format("{}({})", method, argument));
        return true;
    }
};

struct Nodes : EngineTest {
    Nodes() {
        RegisterComponent<Tracer>("Tracer");
        sTrace.clear();
    }
    static Tracer& Traced(std::string name, Ref<Node> parent = nullptr) {
        return Node::Create(std::move(name), parent).Add<Tracer>();
    }
    // Empties the trace as it reads it, so the next expectation sees just the hooks that came
    // after.
    static std::vector<std::string> TakeTrace() { return std::exchange(sTrace, {}); }
};

TEST_F(Nodes, RunTheirHooksByPhaseAndInCreationOrder) {
    Tracer& a = Traced("a");
    a.GetNode().SetActive(false);
    Tracer& b = Traced("b");
    Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.create", "b.create", "b.start", "b.update", "b.late"));

    a.GetNode().SetActive(true);
    b.After(0, [&] { b.Note("call"); });
    // Destroy() waits for the end of the frame, so b still gets its update, its delayed call and
    // its late update before its destroy hook.
    a.also["update"] = [&] { b.GetNode().Destroy(); };
    Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.start", "a.update", "b.update", "b.call", "a.late", "b.late", "b.destroy"));
}

TEST_F(Nodes, ReadAsNoneOnceDestroyedEvenWhenTheirSlotIsReused) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Tracer> below = Traced("child", parent);
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(below);
    Frames();
    // The newcomers can move into the freed slots. A Ref that went by the slot alone would now
    // find one of them.
    for (int i = 0; i < 10; ++i) Traced("newcomer");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(below);
    EXPECT_THROW(below->Note("late"), Error);
    EXPECT_EQ(std::ranges::count(sTrace, "child.destroy"), 1);
}

TEST_F(Nodes, CanBeDestroyedFromInsideTheirOwnHooks) {
    const Ref<Node> parent = Node::Create("parent");
    Tracer& child = Traced("child", parent);
    child.also["update"] = [&] {
        child.GetNode().DestroyNow();
        // The action now running is stored in the component itself, so the component has to
        // outlive its destruction until the hook returns.
        child.Note("still running");
    };
    child.also["destroy"] = [&] { parent->DestroyNow(); };
    Frames(2);
    EXPECT_FALSE(parent);
    EXPECT_THAT(sTrace,
                ElementsAre("child.create", "child.start", "child.update", "child.destroy", "child.still running"));
}

TEST_F(Nodes, ThatADestructionHookMakesGoWithTheirParentOrTheirScene) {
    Resources::Provide("Scenes/Next", "json", "{}");
    Node& parent = Node::Create("parent");
    // The sibling joins a parent that is already going, and the stray joins the scene being left.
    // Both must go too, so that the new scene's node is the one child of the root.
    Traced("child", parent).also["destroy"] = [&] {
        Traced("sibling", parent);
        Traced("stray");
    };
    Scenes::Load("Next");
    Frames();
    EXPECT_THAT(sTrace, testing::IsSupersetOf({"sibling.destroy", "stray.destroy"}));
    EXPECT_EQ(Scenes::Root().ChildCount(), 1);
}

TEST_F(Nodes, WaitOutADelayedDestructionOnGameTime) {
    const Ref<Node> node = Node::Create("node");
    node->Destroy(0.5f);
    Time::SetScale(0);
    // A second at scale 0 adds no game time. The 0.45 after it falls short of 0.5, and 0.1 more
    // makes 0.55.
    RunFor(1);
    Time::SetScale(1);
    RunFor(0.45f);
    EXPECT_TRUE(node);
    RunFor(0.1f);
    EXPECT_FALSE(node);
}

TEST_F(Nodes, GoOnAfterAnErrorInOneHook) {
    // Using an empty Ref throws in the middle of the update. Both b's update and a's own late
    // update must still follow.
    Traced("a").also["update"] = [] { Ref<Node>()->Destroy(); };
    Traced("b");
    Frames();
    EXPECT_THAT(sTrace, testing::IsSupersetOf({"b.update", "a.late"}));
    EXPECT_THAT(TakeErrors(), HasSubstr("on \"a\": used a engine::Node that is missing or destroyed"));
}

TEST_F(Nodes, AreFoundAmongDirectChildrenFirstThenSubtreeBySubtree) {
    Node& root = Build(R"({"components": {"Tracer": {}}, "children": [
        {"name": "a", "active": false, "children": [{"name": "b", "children": [{"name": "x"}]}, {"name": "y"}]},
        {"name": "c", "children": [{"name": "x"}]}, {"name": "y"}]})");
    // The direct child wins although a/y stands earlier in the tree.
    EXPECT_EQ(root.Find("y")->Path(), "Inline/y");
    EXPECT_EQ(root.FindPath("c/x")->Path(), "Inline/c/x");

    // Goes through the whole of a, inactive or not, before c. Once the node it found is gone, the
    // accessor finds the next match.
    const Child<> accessor(root.Get<Tracer>().Get(), "x");
    EXPECT_EQ(accessor->Path(), "Inline/a/b/x");
    accessor->DestroyNow();
    EXPECT_EQ(accessor->Path(), "Inline/c/x");
}

TEST_F(Nodes, KeepTheirWorldPoseUnderANewParentEvenAMirroredOne) {
    for (const Vec3 scale : {Vec3(2), Vec3(-2, 2, 2)}) {
        Node& parent = Node::Create("parent");
        // Parents are scaled by the same amount on each axis, sign aside. Uneven scale under a
        // rotation would shear the child, which a position, rotation and scale can't express.
        parent.SetLocal({{1, 2, 3}, Euler(10, 80, 30), scale});
        Node& node = Node::Create("node");
        node.SetLocal({{5, 0, -4}, Euler(40, 10, 0), {1, 2, 3}});
        const Vec3 corner = node.TransformPoint(kOne);

        node.SetParent(parent);
        EXPECT_THAT(node.TransformPoint(kOne), IsNear(corner, 1e-4f));
        EXPECT_THAT(node.InverseTransformPoint(corner), IsNear(kOne, 1e-4f));
        // Raises the parent by 10, from y = 2 to 12, so the node goes from (5, 0, -4) to (5, 10,
        // -4).
        parent.SetPosition({1, 12, 3});
        EXPECT_THAT(node.Position(), IsNear(Vec3(5, 10, -4), 1e-4f));
        EXPECT_THROW(parent.SetParent(node), Error);
    }
}

TEST_F(Nodes, PlaceThemselvesByTheirNewLocalPoseOnceTheirParentMovesToo) {
    // Each setter must make the world matrix out of date by itself. The parent moves before the
    // matrix is asked for again, so both changes have to be taken in together.
    const std::vector<std::pair<std::string, std::function<void(Node&)>>> writes{
        {"local", [](Node& node) { node.SetLocal({{1, 2, 3}, Euler(0, 45, 0), Vec3(2)}); }},
        {"position", [](Node& node) { node.SetLocalPosition({4, 0, 1}); }},
        {"rotation", [](Node& node) { node.SetLocalEuler({30, 0, 10}); }},
        {"scale", [](Node& node) { node.SetLocalScale({1, 3, 1}); }},
    };
    for (const auto& [what, write] : writes) {
        Node& parent = Node::Create("parent");
        Node& node = Node::Create("node", parent);
        node.SetLocal({{0, 1, 0}, Euler(10, 20, 30), {1, 2, 1}});
        (void)node.WorldMatrix();  // the matrix of the pose before is made here

        write(node);
        parent.SetLocal({{5, 6, 7}, Euler(0, 0, 90), Vec3(3)});
        EXPECT_EQ(node.WorldMatrix(), parent.WorldMatrix() * node.Local().Matrix()) << what;
    }
}

TEST_F(Nodes, SurviveASceneLoadOnlyWhenKept) {
    Resources::Provide("Scenes/Next", "json", R"({"components": {"Tracer": {}},
        "children": [{"name": "helper", "components": {"Tracer": {}}}]})");
    Tracer& old = Traced("old");
    Traced("kept", old.GetNode()).GetNode().KeepAcrossLoads();
    Frames();
    Scenes::Load("Next");
    TakeTrace();
    Frames();
    Scenes::Send("kept", "Ping", "1");
    // The load waits for the end of the frame, so the old nodes still update. Then the old scene
    // goes before the new one is created, children ahead of their parent. The kept node survives
    // though its parent does not.
    EXPECT_THAT(TakeTrace(), ElementsAre("old.update", "kept.update", "old.late", "kept.late", "old.destroy",
                                         "helper.create", "Next.create", "kept.Ping(1)"));

    Scenes::Load("Next", LoadMode::Additive);
    Frames();
    // The kept node and two copies of Next.
    EXPECT_EQ(Scenes::Root().ChildCount(), 3);
}

TEST_F(Nodes, OwnEventHandlersWhichRunInOrderOverACopy) {
    Node& owner = Node::Create("owner");
    Node& doomed = Node::Create("doomed");
    Event<int> event;
    std::string heard;
    HandlerId second{};
    event.Add(owner, [&](int) {
        heard += "1";
        // The first call runs over a copy, so the removed handler is still heard, but the third is
        // skipped because its owner is gone. That gives "12", and the second call adds just "1".
        event.Remove(second);
        doomed.DestroyNow();
    });
    second = event.Add(owner, [&](int) { heard += "2"; });
    event.Add(doomed, [&](int) { heard += "3"; });
    event(0);
    event(0);
    EXPECT_EQ(heard, "121");
}

}  // namespace
}  // namespace engine
