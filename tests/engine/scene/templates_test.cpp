/*
 * Checks that JSON templates turn into nodes with the right field values and references, and that
 * broken ones are reported. The fixture registers Gadget, which has a field of each kind to be
 * read, and provides a turret whose Gadget points at its own child. The tests then include,
 * change, instantiate and clone that turret, or build faulty text in its place.
 */
#include "engine/scene/templates.h"

#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

enum class Mood { Calm, Angry };
// The names stand in the order of the enumerators, and the message for an unknown mood lists them
// that way.
constexpr auto EnumNames(Mood) {
    return NameList("Calm", "Angry");
}

struct Gadget : Component {
    struct Stop {
        Vec3 at;
        void Describe(Fields& fields) { fields("at", at); }
    };
    int count = 1;
    float speed = 1;
    Mood mood = Mood::Calm;
    Color tint;
    Ref<Node> target;
    Ref<Gadget> twin;
    std::vector<Stop> stops;
    std::string targetAtCreation;

    // The names given here are the keys a template may use; another one, such as "sped", is a
    // fault.
    void Describe(Fields& fields) override {
        fields("count", count);
        fields("speed", speed);
        fields("mood", mood);
        fields("tint", tint);
        fields("target", target);
        fields("twin", twin);
        fields("stops", stops);
    }
    // Notes what the reference held at creation, which shows that references are resolved before
    // this hook runs.
    void OnCreate() override { targetAtCreation = target ? target->Name() : ""; }
};

struct Templates : EngineTest {
    Templates() {
        RegisterComponent<Gadget>("Gadget");
        Resources::Provide("Test/Turret", "json", R"({
            "position": [0, 1, 0],
            "components": {"Gadget": {"count": 3, "speed": 2.5, "target": "Muzzle", "stops": [{"at": [1, 2, 3]}]}},
            "children": [{"name": "Muzzle"}]})");
    }
};

TEST_F(Templates, IncludeOthersAndChangeTheCopy) {
    Node& parent = Node::Create("parent");
    parent.SetPosition({10, 0, 0});
    // The second turret keeps the count of 3 from the template and replaces the speed of 2.5 by 9.
    // Its own position stays (0, 1, 0) under the parent at x = 10, as its scale acts on what is
    // below it.
    Node& tank = Build(R"({"children": [
        {"template": "Test/Turret"},
        {"template": "Test/Turret", "name": "Rear", "scale": 2, "layer": "UI",
         "components": {"Gadget": {"speed": 9, "mood": "Angry", "tint": "#ff000080", "twin": "Turret"}},
         "nodes": {"Muzzle": {"active": false}}}]})",
                       parent);

    const Gadget& rear = tank.Find<Gadget>("Rear");
    EXPECT_EQ(rear.GetNode().Position(), Vec3(10, 1, 0));
    EXPECT_EQ(rear.GetNode().Layer(), Layers::Named("UI"));
    EXPECT_EQ(rear.count, 3);
    EXPECT_EQ(rear.speed, 9);
    EXPECT_EQ(rear.mood, Mood::Angry);
    // The last two digits are alpha: 80 in hexadecimal is 128.
    EXPECT_EQ(rear.tint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(rear.target->Path(), "parent/Inline/Rear/Muzzle");
    EXPECT_EQ(rear.targetAtCreation, "Muzzle");
    // The change under "nodes" reaches the Muzzle of this copy alone; the one in the first turret
    // stays active.
    EXPECT_FALSE(rear.target->IsActive());
    EXPECT_TRUE(rear.twin->target->IsActive());
}

TEST_F(Templates, ClonesPointIntoThemselvesButKeepOutsideReferences) {
    Gadget& outside = Node::Create("outside").Add<Gadget>();
    Node& original = Instantiate("Test/Turret");
    original.Get<Gadget>()->twin = outside;
    original.Get<Gadget>()->mood = Mood::Angry;

    // The original is also the parent of its copy, hence Turret twice in the path. Its target
    // moves over to the copy's own Muzzle, while twin lies outside the cloned tree and stays. Mood
    // was set after instantiation, so the clone takes live values and not the template's.
    const Gadget& copy = Clone(original, original).Get<Gadget>();
    EXPECT_EQ(copy.target->Path(), "Turret/Turret/Muzzle");
    EXPECT_EQ(copy.twin, &outside);
    EXPECT_EQ(copy.mood, Mood::Angry);
    EXPECT_EQ(copy.stops.at(0).at, Vec3(1, 2, 3));
}

TEST_F(Templates, NameTheFileNodeAndFieldOfAFaultAndLeaveNothingBehind) {
    // Each pair holds the keys put into the node "Bad" and a part of the message they must cause.
    // 1e60 is a valid number but beyond the range of a float.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Gadget": {"speed": "fast"}})", R"(field "speed": expected a number)"},
        {R"("components": {"Gadget": {"speed": 1e60}})", R"(field "speed": the number is too large)"},
        {R"("components": {"Gadget": {"count": 1.5}})", R"(field "count": expected a whole number)"},
        {R"("components": {"Gadget": {"sped": 1}})", R"(field "sped": there is no such field)"},
        {R"("components": {"Gadget": {"mood": "Sad"}})", R"(field "mood": expected one of Calm, Angry)"},
        {R"("components": {"Gadget": {"target": "Gone"}})", R"(field "target": there is no node "Gone")"},
        {R"("components": {"Gadget": {"twin": "/"}})", R"(field "twin": "/" lacks the component)"},
        {R"("components": {"Gadget": {"stops": [{"at": [1]}]}})", R"(field "stops[0].at": expected 3 numbers)"},
        {R"("components": {"Gizmo": {}})", R"(field "components.Gizmo": there is no such component)"},
        {R"("nodes": {"Gone": {}})", R"(field "nodes.Gone": there is no such node)"},
        {R"("layer": "Attic")", R"(field "layer": there is no layer "Attic")"},
        {R"("template": "Test/Inline")", "includes itself"},
        {R"("template": "../assets/Settings/Layers")", "no such resource"},
        {R"("model": "Test/Gone")", "Test/Gone.glb: no such resource"}};
    for (const auto& [keys, problem] : cases) {
        EXPECT_THAT(
            [&] { Build(R"({"children": [{"name": "Bad", )" + keys + "}]}"); },
            testing::ThrowsMessage<Error>(AllOf(HasSubstr(R"(Test/Inline.json, node "Bad")"), HasSubstr(problem))));
        // Nodes made before the fault was met must be gone again, or they would also pile up from
        // case to case.
        EXPECT_EQ(Scenes::Root().ChildCount(), 0);
    }
}

}  // namespace
}  // namespace engine
