#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/playback.h"
#include "engine/tween/targets.h"

namespace engine {

/// A weak handle to a running change of some value; the functions of `tween` below start one:
///
///     tween::Scale(node, 1.05f, 0.1f).Ease(Ease::OutBack).RealTime().OnComplete(*this, [this] { Close(); });
///
/// It runs on game time with the ease OutQuad unless told otherwise, and reads its start value when its delay ends.
/// Its first argument is its target: it dies with that, silently, and goes on while that is merely inactive.
/// Once it has ended, every call on the handle does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(tween::Playback& playback) : mPlayback(playback) {}

    Tween Ease(engine::Ease ease) const;
    Tween Linear() const { return Ease(engine::Ease::Linear); }
    Tween Delay(float seconds) const;
    Tween RealTime(bool real = true) const;
    /// `runs` may be `kForever`. There and back is two runs.
    Tween Loops(int runs, Loop loop = Loop::Restart) const;
    /// A name for `tween::Kill`, which any number of tweens may share.
    Tween Id(std::string id) const;
    /// It stays after its end, for `Restart`.
    Tween Reusable() const;
    /// After each new value.
    Tween OnUpdate(Owner owner, std::function<void()> work) const;
    Tween OnComplete(Owner owner, std::function<void()> work) const { return OnComplete({owner, std::move(work)}); }
    Tween OnComplete(Callback<> callback) const;

    bool IsPlaying() const { return mPlayback && mPlayback->IsPlaying(); }
    void SetPaused(bool paused) const;
    /// Goes back to the start value that it first read, and plays.
    void Restart() const;
    /// Ends it where it stands, without its completion.
    void Kill() const;

private:
    friend class AuthoredTween;
    friend class Sequence;
    template <class T>
    Tween Set(T tween::Playback::Settings::* setting, T value) const;

    Ref<tween::Playback> mPlayback;
};

/// Tweens, waits and calls on one time line. List the steps first, then the settings of the whole:
///
///     tween::Sequence(*this).Wait(0.5f).Append(tween::Scale(node, 0, 0.1f)).Call([this] { Done(); }).RealTime();
///
/// A tween in a sequence follows the sequence's clock, and kills by target or id no longer find it.
class Sequence : public Tween {
public:
    /// It dies with `owner`, which is also its target.
    explicit Sequence(const Referable& owner);

    /// After everything so far.
    Sequence& Append(Tween step);
    /// Together with the step last appended.
    Sequence& Join(Tween step) { return Insert(mLastStart, step); }
    Sequence& Insert(float start, Tween step);
    Sequence& Wait(float seconds);
    Sequence& Call(std::function<void()> work);

private:
    Owner mOwner;
    float mLastStart = 0;
};

namespace tween {

using engine::Sequence;

/// Ends the tweens of a target, or those with an id, where they stand and without their completions.
/// A node is the target of its transform's tweens only; each component is a target of its own.
void Kill(const Referable& target);
void Kill(std::string_view id);
/// Takes them to their end first, completions included. An endless one just stops.
void Complete(const Referable& target);
bool IsPlaying(const Referable& target);
bool IsPlaying(std::string_view id);

// ---- Any value. The functions are only called while `target` lives. ----

Tween Start(const Referable& target, float seconds, Begin begin);

/// Exactly `to` at 1. Integers round to the nearest.
template <class T>
T Between(const T& from, const T& to, float way) {
    if (way == 1) return to;
    if constexpr (std::is_same_v<T, int>)
        return ToInt(std::round(from + (static_cast<double>(to) - from) * way));
    else if constexpr (std::is_same_v<T, Quat>)
        return glm::normalize(glm::slerp(from, to, way));
    else
        return LerpUnclamped(from, to, way);
}

/// From whatever `get()` gives when the delay ends: an int, float, vector, rotation or colour.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(const Referable& target, const Get& get, Set set, const std::type_identity_t<T>& end, float seconds) {
    return Start(target, seconds, [=]() -> Apply {
        return [=, start = T(get())](Progress progress) { set(Between(start, end, progress.Way())); };
    });
}
/// Hands `set` the values between two given ones.
template <class T, class Set>
Tween Value(const Referable& target, T start, const std::type_identity_t<T>& end, float seconds, Set set) {
    return To(target, [start] { return start; }, std::move(set), end, seconds);
}

Tween Fade(Fadable& target, float alpha, float seconds);
Tween Tint(Tintable& target, Color color, float seconds);

// ---- Transforms. Without "Local" they are in world space. A tween of one axis leaves the others alone. ----

Tween Move(Node& node, Vec3 position, float seconds);
Tween MoveZ(Node& node, float z, float seconds);
Tween LocalMove(Node& node, Vec3 position, float seconds);
Tween LocalMoveBy(Node& node, Vec3 offset, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween LocalMoveZ(Node& node, float z, float seconds);

Tween Scale(Node& node, Vec3 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween ScaleX(Node& node, float x, float seconds);

/// The shortest way.
Tween LocalRotate(Node& node, Quat rotation, float seconds);
Tween LocalRotate(Node& node, Vec3 degrees, float seconds);
/// Counts the Euler angles up or down to `degrees`, which may lie beyond 360: (0, 0, 360) is a full turn.
Tween LocalSpin(Node& node, Vec3 degrees, float seconds);

/// Swings out by `punch` and back and forth, ever less, to rest where it began. `vibrato` is swings a second;
/// `elasticity`, from 0 to 1, is how far it swings to the other side. The ease shapes each swing.
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
/// Like a punch, but each swing strays by up to `randomness` degrees from straight back.
Tween ShakePosition(Node& node, float strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Node& node, float strength, float seconds, int vibrato = 10, float randomness = 90);

}  // namespace tween
}  // namespace engine
