/*
 * Checks two helpers that sit beside an Animator: one drops triggers left over when a state is
 * entered or left, the other reports state changes to its listeners. Both are driven through a
 * small two-state door, by setting triggers and letting frames pass.
 */
#include "core/ui/fsm_clear_signals.h"
#include "core/ui/state_machine_behaviour_4_dot_x.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace core {
namespace {

using testing::ElementsAre;

class AnimatorHelpers : public EngineTest {
protected:
    AnimatorHelpers() {
        core::RegisterComponents();
        // Opening takes 0.05 seconds and so spans several frames, while slamming has no duration;
        // the watcher's test needs both kinds.
        Resources::Provide("Test/Door", "json", R"({"layers": [{
            "states": [{"name": "shut"}, {"name": "open"}],
            "transitions": [{"from": "shut", "to": "open", "trigger": "open", "duration": 0.05},
                            {"from": "open", "to": "shut", "trigger": "slam"}]}]})");
    }
};

TEST_F(AnimatorHelpers, StaleTriggersAreClearedOnEntryAndOnExit) {
    Animator& door = Build(R"({"components": {"Animator": {"controller": "Test/Door"},
        "FSMClearSignals": {"state": "open", "clearAtEnter": ["slam"], "cleatAtExit": ["open"]}}})")
                         .Get<Animator>();
    // No transition from "shut" uses "slam", so it stays pending. Unless it were cleared on
    // entering "open", the door would fall shut again.
    door.SetTrigger("slam");
    door.SetTrigger("open");
    RunFor(0.5f);
    EXPECT_EQ(door.CurrentState().name, "open");
    // Likewise "open" is pending here and would reopen the door after the slam, were it not
    // cleared on exit.
    door.SetTrigger("open");
    door.SetTrigger("slam");
    RunFor(0.5f);
    EXPECT_EQ(door.CurrentState().name, "shut");
}

TEST_F(AnimatorHelpers, TheWatcherTellsStateChangesWithAndWithoutATransition) {
    Node& door =
        Build(R"({"components": {"Animator": {"controller": "Test/Door"}, "StateMachineBehaviour4DotX": {}}})");
    StateMachineBehaviour4DotX& watcher = door.Get<StateMachineBehaviour4DotX>();
    std::vector<std::string> told;
    const auto note = [&](std::string what) {
        // Copies what, since the handler outlives this call, but refers to told so that all
        // handlers write to one list.
        return [&told, what](Animator&, const AnimatorStateInfo& state, int) { told.push_back(what + state.name); };
    };
    watcher.onStateEnter.Add(door, note("enter "));
    watcher.onStateEnterCompleted.Add(door, note("entered "));
    watcher.onStateUpdate.Add(door, note("update "));
    watcher.onStateExit.Add(door, note("exit "));
    const auto toldAfter = [&](std::string_view trigger, int frames) {
        door.Get<Animator>()->SetTrigger(trigger);
        Frames(frames);
        // Hands over the list and empties it, so each expectation covers its own frames alone.
        return std::exchange(told, {});
    };

    // No transition uses "none", so this shows how the starting state is announced.
    EXPECT_THAT(toldAfter("none", 2), ElementsAre("enter shut", "entered shut", "update shut"));
    // During a transition the new state is entered and updated before the old one exits, and
    // "entered" follows only when the transition is over.
    EXPECT_THAT(toldAfter("open", 3),
                ElementsAre("enter open", "update open", "exit shut", "entered open", "update open"));
    // Without a duration the old state exits first, and the new one is entered and completed in
    // the same frame.
    EXPECT_THAT(toldAfter("slam", 1), ElementsAre("exit open", "enter shut", "entered shut"));
}

}  // namespace
}  // namespace core
