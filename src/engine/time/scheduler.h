#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/time/routine.h"

namespace engine {

/// Runs the delayed calls and the routines. Game code reaches it through `Object`.
class Scheduler {
public:
    struct Call {
        Owner owner;
        std::string name;
        Clock clock = Clock::Game;
        double due = 0;
        std::optional<float> interval;
        std::function<void()> work;
    };

    void Schedule(Call call) { mCalls.push_back(std::move(call)); }
    /// Runs the routine up to its first wait.
    void Start(Owner owner, std::string_view name, Routine routine);

    /// Ends the owner's calls and routines of that name, or all of them.
    void Cancel(Owner owner, std::optional<std::string_view> name);
    bool IsScheduled(Owner owner, std::string_view name) const;

    void Update();

private:
    struct Running {
        Owner owner;
        std::string name;
        Routine routine;
        Routine::Suspension suspension;
        int64_t lastFrame = 0;
    };

    void RunDueCalls();
    void ResumeRoutines();
    static void Resume(Running& running);

    // Lists, because entries are added while others run. An entry ends by losing its owner; Update sweeps it away.
    std::list<Call> mCalls;
    std::list<Running> mRoutines;
};

}  // namespace engine
