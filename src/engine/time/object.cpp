/*
 * Turns each request into a `Scheduler` entry owned by this object; the owner and name together
 * are what `Cancel` and `IsScheduled` look for.
 */
#include "engine/time/object.h"

#include "engine/time/scheduler.h"

namespace engine {

void Object::After(std::string_view name, float seconds, std::function<void()> work, Clock clock) {
    // The due time is absolute on the chosen clock: 3 s asked for at 12 s is due at 15. The empty
    // interval makes it a single call.
    Service<Scheduler>().Schedule({this, std::string(name), clock, Time::Now(clock) + seconds, {}, std::move(work)});
}

void Object::Every(std::string_view name, float delay, float interval, std::function<void()> work) {
    Service<Scheduler>().Schedule(
        {this, std::string(name), Clock::Game, Time::Now() + delay, interval, std::move(work)});
}

void Object::Start(std::string_view name, Routine routine) {
    Service<Scheduler>().Start(this, name, std::move(routine));
}

void Object::Cancel(std::string_view name) {
    Service<Scheduler>().Cancel(this, name);
}

bool Object::IsScheduled(std::string_view name) const {
    return Service<Scheduler>().IsScheduled(this, name);
}

}  // namespace engine
