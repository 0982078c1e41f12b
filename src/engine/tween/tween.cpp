/*
 * Puts the handles that game code holds in front of the playbacks that `Runner` owns. `Tween`
 * setters write into the playback's settings and return another handle to the same playback, which
 * is what lets calls be chained. `Sequence` is a tween of length zero that grows as steps are
 * inserted. The functions at the end find tweens by target or id, or start new ones.
 */
#include "engine/tween/tween.h"

namespace engine {

using Settings = tween::Playback::Settings;

template <class T>
Tween Tween::Set(T Settings::* setting, T value) const {
    if (mPlayback) mPlayback->settings.*setting = std::move(value);
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    return Set(&Settings::ease, ease);
}

Tween Tween::Delay(float seconds) const {
    return Set(&Settings::delay, std::max(0.f, seconds));
}

Tween Tween::RealTime(bool real) const {
    return Set(&Settings::clock, real ? Clock::Real : Clock::Game);
}

Tween Tween::Loops(int runs, Loop loop) const {
    // Any negative count means endless. A count of 0 is stored as it is, and `Playback` plays it
    // as one run.
    return Set(&Settings::loops, runs < 0 ? kForever : runs).Set(&Settings::loop, loop);
}

Tween Tween::Id(std::string id) const {
    return Set(&Settings::id, std::move(id));
}

Tween Tween::Reusable() const {
    return Set(&Settings::reusable, true);
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> work) const {
    // There is one callback of each kind, so a second call replaces the first.
    return Set(&Settings::onUpdate, {owner, std::move(work)});
}

Tween Tween::OnComplete(Callback<> callback) const {
    return Set(&Settings::onComplete, std::move(callback));
}

void Tween::SetPaused(bool paused) const {
    Set(&Settings::paused, paused);
}

void Tween::Restart() const {
    if (mPlayback) mPlayback->Restart();
}

void Tween::Kill() const {
    if (mPlayback) mPlayback->Kill();
}

Sequence::Sequence(const Referable& owner) : Tween(tween::Start(owner, 0, nullptr)), mOwner(owner) {}

Sequence& Sequence::Append(Tween step) {
    // Starts at the end of the longest step so far, not of the last one. After steps of 0.3 and
    // 0.5 seconds, a joined step of 1 second also starts at 0.3, and the next append at 1.3.
    if (mPlayback) mLastStart = mPlayback->RunSeconds();
    return Join(step);
}

Sequence& Sequence::Insert(float start, Tween step) {
    if (mPlayback && step.mPlayback) mPlayback->Insert(start, *step.mPlayback);
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    return mOwner ? Append(tween::Start(*mOwner, seconds, nullptr)) : *this;
}

Sequence& Sequence::Call(std::function<void()> work) {
    // A step without length is over as soon as the sequence reaches it, so its completion runs the
    // work. Rewinding does not run it.
    return mOwner ? Append(tween::Start(*mOwner, 0, nullptr).OnComplete(mOwner, std::move(work))) : *this;
}

namespace tween {
namespace {

void KillAll(const std::vector<Ref<Playback>>& playbacks) {
    for (const Ref<Playback>& playback : playbacks)
        if (playback) playback->Kill();
}

bool AnyPlaying(const std::vector<Ref<Playback>>& playbacks) {
    // There is no null check as in `KillAll`, so pass only a list fresh from `Find`. Paused tweens
    // do not count as playing.
    return std::ranges::any_of(playbacks, [](const Ref<Playback>& playback) { return playback->IsPlaying(); });
}

}  // namespace

void Kill(const Referable& target) {
    KillAll(Service<Runner>().Find(target));
}

void Kill(std::string_view id) {
    KillAll(Service<Runner>().Find(id));
}

void Complete(const Referable& target) {
    const std::vector<Ref<Playback>> playbacks = Service<Runner>().Find(target);
    for (const Ref<Playback>& playback : playbacks)
        if (playback) playback->Complete();
    // Stops the endless and reusable ones, which completing leaves alive. Tweens that a completion
    // has just started are not in the list and go on.
    KillAll(playbacks);
}

bool IsPlaying(const Referable& target) {
    return AnyPlaying(Service<Runner>().Find(target));
}

bool IsPlaying(std::string_view id) {
    return AnyPlaying(Service<Runner>().Find(id));
}

Tween Start(const Referable& target, float seconds, Begin begin) {
    return Tween(Service<Runner>().Add(target, seconds, std::move(begin)));
}

Tween Fade(Fadable& target, float alpha, float seconds) {
    const auto get = [&target] { return target.Alpha(); };
    const auto set = [&target](float value) { target.SetAlpha(value); };
    // `Fadable` is not itself a `Referable`, so the cast goes across to the component's other base
    // and throws `std::bad_cast` if it has none.
    return To(dynamic_cast<Referable&>(target), get, set, alpha, seconds);
}

// Writes the whole colour, alpha included, so a fade running on the same target competes with it
// and the one made later wins.
Tween Tint(Tintable& target, Color color, float seconds) {
    const auto get = [&target] { return target.GetColor(); };
    const auto set = [&target](Color value) { target.SetColor(value); };
    return To(dynamic_cast<Referable&>(target), get, set, color, seconds);
}

}  // namespace tween
}  // namespace engine
