#pragma once

#include <functional>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/time/routine.h"

namespace engine {

/// Something that can have work done later: nodes, components, and plain classes that derive from it. The work dies
/// with the object, silently, and goes on while it is merely inactive. A delayed call never runs inside the call that
/// made it.
class Object : public Referable {
public:
    /// On game time.
    void After(float seconds, std::function<void()> work) { After("", seconds, std::move(work)); }
    void After(std::string_view name, float seconds, std::function<void()> work, Clock clock = Clock::Game);
    void AfterReal(float seconds, std::function<void()> work) { After("", seconds, std::move(work), Clock::Real); }
    /// First after `delay`, then every `interval` seconds of game time, at most once a frame.
    void Every(std::string_view name, float delay, float interval, std::function<void()> work);

    /// Runs the routine at once, up to its first wait.
    void Start(Routine routine) { Start("", std::move(routine)); }
    void Start(std::string_view name, Routine routine);

    /// Ends the delayed calls and routines of that name.
    void Cancel(std::string_view name);
    bool IsScheduled(std::string_view name) const;
};

}  // namespace engine
