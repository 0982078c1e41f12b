/*
 * Moves tweens and sequences through time. `Runner::Update` advances each playback that is not
 * nested; `Advance` adds the frame's time and hands the total to `Seek`, which works out run and
 * share, writes the value and tells the callbacks. A sequence passes its time down to its steps
 * through `SeekSequence` and `SeekSteps`, which call `Seek` on each in turn. Values follow from
 * absolute time, so a frame of any length lands in the right place.
 */
#include "engine/tween/playback.h"

#include <algorithm>

namespace engine::tween {

Playback::Playback(Owner target, float seconds, Begin begin)
    : mTarget(target), mSeconds(std::max(0.f, seconds)), mBegin(std::move(begin)), mStartFrame(Time::FrameCount()) {}

float Playback::TotalSeconds() const {
    return settings.delay + mSeconds * static_cast<float>(std::max(settings.loops, 1));
}

void Playback::Insert(float start, Playback& step) {
    if (step.settings.loops == kForever) throw Error("a sequence cannot hold an endless tween");
    step.mNested = true;
    // Steps with equal starts keep the order of insertion. The shared pointer keeps the step alive
    // once `Runner::Update` drops it from its own list. Its delay and loops count as they are now,
    // so set them before inserting.
    mSteps.insert(std::ranges::upper_bound(mSteps, start, {}, &Step::start), {start, step.shared_from_this()});
    mSeconds = std::max(mSeconds, start + step.TotalSeconds());
}

void Playback::Restart() {
    settings.paused = false;
    mStartFrame = Time::FrameCount();
    mElapsed = 0;
    // The start value read by `mBegin` is kept, and this seek also clears `mFinished`. A tween
    // still in its delay has nothing to undo.
    if (mBegun) Seek(0, Direction::Backward);
}

void Playback::Complete() {
    if (settings.loops != kForever && !mFinished) Seek(TotalSeconds(), Direction::Forward);
}

void Playback::Advance() {
    // The frame in which it was made had passed by then.
    if (!IsPlaying() || mStartFrame == Time::FrameCount()) return;
    mElapsed += Time::Delta(settings.clock);
    Seek(mElapsed, Direction::Forward);
}

void Playback::Seek(double time, Direction direction) {
    if (!IsAlive() || !mTarget) return;
    time -= settings.delay;
    const bool forward = direction == Direction::Forward;
    if (time < -kTimeTolerance && (forward || !mBegun)) return;
    if (!std::exchange(mBegun, true) && mBegin) mApply = mBegin();

    const int runs = std::max(settings.loops, 1);
    // A length of zero is over at once, even when endless, which keeps the division below from
    // dividing by zero.
    const bool over = mSeconds == 0 || (settings.loops != kForever && time + kTimeTolerance >= mSeconds * runs);
    const double runsPlayed = over ? runs : std::max(time, 0.0) / mSeconds;
    const int run = over ? runs - 1 : ToInt(runsPlayed);
    // With runs of 2 seconds and Yoyo, time 2.5 is 1.25 runs: run 1 goes back, so the share is
    // 0.75. At the end of two such runs it is 0, the start value.
    const auto share = static_cast<float>(RunsBack(run) ? 1 - (runsPlayed - run) : runsPlayed - run);

    if (mApply) mApply({share, settings.ease, settings.loop == Loop::Incremental ? run : 0});
    if (!mSteps.empty()) SeekSequence(run, share * mSeconds, direction);

    mFinished = over && forward;
    if (forward && IsAlive()) settings.onUpdate();
    if (!mFinished || !IsAlive() || !mTarget) return;
    // Retired before the callback, so `Find` no longer returns it there. Nested steps stay alive
    // because their sequence may rewind and replay them.
    if (!mNested && !settings.reusable) Retire();
    settings.onComplete();
}

void Playback::SeekSequence(int run, float time, Direction direction) {
    if (direction == Direction::Backward) mRun = run;
    // A long frame must not skip the calls at the end of a run.
    for (; mRun < run; ++mRun) {
        // From 0.9 to 2.1 in a sequence of 1 second, runs 0 and 1 are each played to their end and
        // rewound before run 2 is sought to 0.1.
        SeekSteps(RunsBack(mRun) ? 0 : mSeconds);
        if (settings.loop != Loop::Yoyo) SeekSteps(-1);
    }
    // A time of -1 lies before each step's start, so those that never began are not begun by the
    // rewind.
    SeekSteps(direction == Direction::Backward && time == 0 ? -1 : time);
}

void Playback::SeekSteps(float time) {
    const float from = std::exchange(mStepTime, time);
    // Any step may end the sequence or its owner, or add a step.
    const std::vector<Step> steps = mSteps;
    if (time >= from) {
        for (const auto& [start, step] : steps)
            if (IsAlive() && mTarget && !step->mFinished) step->Seek(time - start, Direction::Forward);
        return;
    }
    // Last step first, so where two steps write the same value the earlier one has the final word.
    // Steps that ended before `time` are left at their end.
    for (auto it = steps.rbegin(); it != steps.rend() && IsAlive() && mTarget; ++it)
        if (it->start <= from && it->start + it->playback->TotalSeconds() >= time)
            it->playback->Seek(time - it->start, Direction::Backward);
}

Playback& Runner::Add(Owner target, float seconds, Begin begin) {
    return *mPlaybacks.emplace_back(std::make_shared<Playback>(target, seconds, std::move(begin)));
}

void Runner::Update() {
    // By index, and only those there were: a step may start other tweens, which wait for the next frame.
    const size_t count = mPlaybacks.size();
    for (size_t i = 0; i < count; ++i) {
        Playback& playback = *mPlaybacks[i];
        if (!playback.mNested && !Guard("tween", [&] { playback.Advance(); })) playback.Kill();
    }
    std::erase_if(mPlaybacks, [](const auto& each) { return !each->IsAlive() || !each->mTarget || each->mNested; });
}

std::vector<Ref<Playback>> Runner::Find(const Referable& target) const {
    return Matching([&](const Playback& playback) { return playback.mTarget == &target; });
}

std::vector<Ref<Playback>> Runner::Find(std::string_view id) const {
    return Matching([&](const Playback& playback) { return !id.empty() && playback.settings.id == id; });
}

// The result is a snapshot: callers may kill or complete what is in it, and tweens started
// meanwhile are not in it.
std::vector<Ref<Playback>> Runner::Matching(const std::function<bool(const Playback&)>& matches) const {
    std::vector<Ref<Playback>> found;
    for (const auto& playback : mPlaybacks)
        if (playback->IsAlive() && playback->mTarget && !playback->mNested && matches(*playback))
            found.emplace_back(*playback);
    return found;
}

}  // namespace engine::tween
