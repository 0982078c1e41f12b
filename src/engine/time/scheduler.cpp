/*
 * Keeps delayed calls and routines in two lists and runs those that are ready on each `Update`,
 * calls first. Ending an entry only clears its owner, so entries can be cancelled while the lists
 * are being walked; the sweep at the end of `Update` removes them.
 */
#include "engine/time/scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/base/error.h"

namespace engine {
namespace {

double Lateness(const Scheduler::Call& call) {
    return Time::Now(call.clock) - call.due;
}

}  // namespace

void Scheduler::Start(Owner owner, std::string_view name, Routine routine) {
    Running& running = mRoutines.emplace_back(owner, std::string(name), std::move(routine));
    // Set only once the entry is in the list, where its address no longer changes; nested routines
    // copy this pointer.
    running.routine.mHandle.promise().suspension = &running.suspension;
    running.suspension.next = running.routine.mHandle;
    if (owner) Guard("routine", [&] { Resume(running); });
}

void Scheduler::Cancel(Owner owner, std::optional<std::string_view> name) {
    const auto cancel = [&](auto& entries) {
        for (auto& entry : entries)
            if (entry.owner == owner && (!name || entry.name == *name)) entry.owner = nullptr;
    };
    cancel(mCalls);
    cancel(mRoutines);
}

bool Scheduler::IsScheduled(Owner owner, std::string_view name) const {
    const auto matches = [&](const auto& entry) { return entry.owner == owner && entry.name == name; };
    // Ended entries have a null owner, so without this check a null `owner` would match them.
    return owner && (std::ranges::any_of(mCalls, matches) || std::ranges::any_of(mRoutines, matches));
}

void Scheduler::Update() {
    RunDueCalls();
    ResumeRoutines();
    mCalls.remove_if([](const Call& call) { return !call.owner; });
    mRoutines.remove_if([](const Running& running) { return !running.owner; });
}

void Scheduler::RunDueCalls() {
    std::vector<Call*> due;
    for (Call& call : mCalls)
        if (Lateness(call) >= -kTimeTolerance) due.push_back(&call);
    // The latest call runs first, and equally late ones keep the order in which they were
    // scheduled. Calls added by this work are not in `due` and wait for the next update.
    std::ranges::stable_sort(due, std::greater(), [](const Call* call) { return Lateness(*call); });

    for (Call* call : due) {
        // An earlier call in this same pass may have cancelled this one.
        if (!call->owner) continue;
        if (call->interval)
            call->due = std::max(call->due + *call->interval, Time::Now(call->clock));
        else
            call->owner = nullptr;
        Guard(call->name.empty() ? "delayed call" : std::string_view(call->name), call->work);
    }
}

void Scheduler::ResumeRoutines() {
    for (Running& running : mRoutines) {
        // Allows one step a frame. Otherwise a routine started by a delayed call could pass
        // `NextFrame`, a wait of 0 s, in the same frame.
        if (!running.owner || running.lastFrame == Time::FrameCount()) continue;
        const bool sound = Guard("routine", [&] {
            if (running.suspension.ready()) Resume(running);
        });
        if (!sound) running.owner = nullptr;
    }
}

void Scheduler::Resume(Running& running) {
    running.lastFrame = Time::FrameCount();
    // Resumes the innermost waiting routine, which hands control back to its callers as it
    // finishes; `done` below asks about the outermost.
    running.suspension.next.resume();
    if (!running.routine.mHandle.done()) return;
    running.owner = nullptr;
    running.routine.await_resume();  // raises the error that ended it, if one did
}

}  // namespace engine
