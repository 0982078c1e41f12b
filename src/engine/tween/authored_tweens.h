#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// A tween that a template sets up. It is its own target, so a kill of its node's tweens leaves it running, and it
/// stands still while nobody can see it: while the component is not live.
class AuthoredTween : public Component {
public:
    /// Starts it, or goes on from where it was paused.
    void Play();
    void Pause();
    /// From its beginning.
    void Restart();
    bool IsPlaying() const { return mTween.IsPlaying(); }

    void Describe(Fields& fields) override;

protected:
    AuthoredTween(Ease ease, int loops, bool autoPlay) : mEase(ease), mLoops(loops), mPlaying(autoPlay) {}
    virtual Tween MakeTween(float seconds) = 0;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { mTween.SetPaused(true); }
    void Refresh() { mTween.SetPaused(!mPlaying || !IsLive()); }

    float mSeconds = 1;
    float mDelay = 0;
    Ease mEase;
    int mLoops;
    Loop mLoop = Loop::Restart;
    bool mRealTime = false;
    bool mPlaying;
    Tween mTween;
};

/// Keeps a decoration moving: a turning glow, a pulsing badge. By default it plays at once, and for ever.
class TweenAnimation : public AuthoredTween {
public:
    enum class Kind { Move, Rotate, Scale, PunchScale, PunchRotation, Fade, Color };

    TweenAnimation() : AuthoredTween(Ease::InOutSine, kForever, true) {}
    void Describe(Fields& fields) override;

private:
    Tween MakeTween(float seconds) override;
    Tween MakeMove(float seconds);
    /// The component on this node that the kind needs.
    template <class T>
    Ref<T> Required() const;

    Kind mKind = Kind::Move;
    Vec3 mTo;  // an offset, degrees about the node's own axes, factors of its scale, or a punch
    float mAlpha = 0;
    Color mColor;
};
constexpr auto EnumNames(TweenAnimation::Kind) {
    return NameList("move", "rotate", "scale", "punchScale", "punchRotation", "fade", "color");
}

/// Carries its node from where it stands through waypoints. By default it waits for `Play`, and keeps an even speed.
class TweenPath : public AuthoredTween {
public:
    TweenPath() : AuthoredTween(Ease::Linear, 1, false) {}
    void Describe(Fields& fields) override;

private:
    Tween MakeTween(float seconds) override;

    std::vector<Vec3> mWaypoints;  // in the parent's space
    bool mCurved = true;
    bool mLookAhead = false;  // turns +z along the path
};

}  // namespace engine
