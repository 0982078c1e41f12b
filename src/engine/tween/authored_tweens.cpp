/*
 * Builds tweens from fields described in data and lets code play, pause and restart them.
 * `OnCreate` takes a tween from `MakeTween`, which `TweenAnimation` and `TweenPath` each supply,
 * and puts the shared settings such as ease, delay and loops on it. `Play` and `Pause` set
 * `mPlaying` and then call `Refresh`, so the flag has to change first.
 */
#include "engine/tween/authored_tweens.h"

#include "engine/tween/path.h"

namespace engine {

using tween::Apply;
using tween::Progress;

void AuthoredTween::Describe(Fields& fields) {
    fields("duration", mSeconds);
    fields("delay", mDelay);
    fields("ease", mEase);
    fields("loops", mLoops);
    fields("loopType", mLoop);
    fields("realTime", mRealTime);
    // Loads the same flag that `Play` and `Pause` change, so it is only the starting state.
    fields("autoPlay", mPlaying);
}

void AuthoredTween::OnCreate() {
    mTween = MakeTween(mSeconds).Ease(mEase).Delay(mDelay).Loops(mLoops, mLoop).RealTime(mRealTime).Reusable();
    mTween.mPlayback->SetTarget(*this);
    Refresh();
}

void AuthoredTween::Play() {
    mPlaying = true;
    Refresh();
}

void AuthoredTween::Pause() {
    mPlaying = false;
    Refresh();
}

void AuthoredTween::Restart() {
    mTween.Restart();
    // Goes through `Play` so that a paused tween also runs again.
    Play();
}

void TweenAnimation::Describe(Fields& fields) {
    AuthoredTween::Describe(fields);
    fields("kind", mKind);
    fields("to", mTo);
    fields("alpha", mAlpha);
    fields("color", mColor);
}

template <class T>
Ref<T> TweenAnimation::Required() const {
    // Raises an error that names the node and the absent type, so a template with the wrong
    // components fails when its tween is made.
    if (const Ref<T> found = Get<T>()) return found;
    throw Error("the tween on \"{}\" needs a {}", GetNode().Path(), TypeName(typeid(T)));
}

Tween TweenAnimation::MakeTween(float seconds) {
    Node& node = GetNode();
    // `mTo` depends on the kind: an offset for Move and Rotate, a factor on the present scale for
    // Scale, and an argument to the punches. Fade and Color ignore it and end at `mAlpha` and
    // `mColor`.
    switch (mKind) {
        case Kind::Move: return MakeMove(seconds);
        case Kind::Rotate:
            return tween::Start(node, seconds, [this, &node]() -> Apply {
                // The start rotation is held by value and each step is worked out from it, so
                // steps do not add up errors. With `mTo` (0, 90, 0), a way of 0.5 turns by (0, 45,
                // 0) from the start.
                return [this, &node, start = node.LocalRotation()](Progress progress) {
                    node.SetLocalRotation(start * Euler(mTo * progress.Way()));
                };
            });
        case Kind::Scale:
            // From the template's scale: by the first frame, code may have shrunk the node to pop it in.
            return tween::Value(node, node.LocalScale(), node.LocalScale() * mTo, seconds,
                                [&node](Vec3 scale) { node.SetLocalScale(scale); });
        case Kind::PunchScale: return tween::PunchScale(node, mTo, seconds);
        case Kind::PunchRotation: return tween::PunchRotation(node, mTo, seconds);
        case Kind::Fade: {
            // The alpha to fade from is read here, while the tween is being made, and not when it
            // begins to move.
            const Ref<Fadable> faded = Required<Fadable>();
            const auto set = [faded](float alpha) { faded->SetAlpha(alpha); };
            return tween::Value(node, faded->Alpha(), mAlpha, seconds, set);
        }
        case Kind::Color: {
            const Ref<Tintable> tinted = Required<Tintable>();
            const auto set = [tinted](Color color) { tinted->SetColor(color); };
            return tween::Value(node, tinted->GetColor(), mColor, seconds, set);
        }
    }
    // Reached only by a kind that has no case above; the tween is then a default one.
    return {};
}

Tween TweenAnimation::MakeMove(float seconds) {
    // A node with an `Anchored` moves by its anchored position, which uses only x and y of `mTo`:
    // from (10, 20) with `mTo` (100, 0, 0), a way of 0.5 gives (60, 20).
    const Ref<Anchored> anchored = Get<Anchored>();
    if (!anchored) return tween::LocalMoveBy(GetNode(), mTo, seconds);
    return tween::Start(GetNode(), seconds, [this, anchored]() -> Apply {
        return [this, anchored, start = anchored->AnchoredPosition()](Progress progress) {
            anchored->SetAnchoredPosition(start + Vec2(mTo) * progress.Way());
        };
    });
}

void TweenPath::Describe(Fields& fields) {
    AuthoredTween::Describe(fields);
    fields("waypoints", mWaypoints);
    fields("curved", mCurved);
    fields("lookAhead", mLookAhead);
}

Tween TweenPath::MakeTween(float seconds) {
    Node& node = GetNode();
    return tween::Start(node, seconds, [this, &node]() -> Apply {
        // The path begins where the node stands when this lambda runs, so three waypoints make
        // four points. Waypoints are positions in the parent's space, not offsets from the node.
        std::vector<Vec3> points{node.LocalPosition()};
        points.insert(points.end(), mWaypoints.begin(), mWaypoints.end());
        return [this, &node, path = Path(points, mCurved)](Progress progress) {
            const float way = Eased(progress.ease, progress.time);
            node.SetLocalPosition(path.PointAt(way));
            if (mLookAhead) node.SetLocalRotation(LookRotation(path.DirectionAt(way), kUp, node.LocalRotation()));
        };
    });
}

}  // namespace engine
