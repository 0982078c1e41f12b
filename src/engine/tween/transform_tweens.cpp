/*
 * Builds the tweens that change a node's position, rotation and scale. Most of them pick a
 * `Property` and pass it to `VectorTo` or `AxisTo`, which wrap its getter and setter for `To`.
 * Punches and shakes share `Swing` and differ only in the peaks they give it. The lambdas hold the
 * node by reference, which works because the node is also the target, and a playback calls nothing
 * once its target is gone.
 */
#include "engine/tween/tween.h"

namespace engine::tween {
namespace {

/// One of a node's vectors.
struct Property {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};
constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kLocalScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};
enum Axis { kX, kY, kZ };

Tween VectorTo(Node& node, Property property, Vec3 end, float seconds) {
    const auto get = [&node, property] { return (node.*property.get)(); };
    const auto set = [&node, property](Vec3 value) { (node.*property.set)(value); };
    return To(node, get, set, end, seconds);
}

// Reads the whole vector again at each step and replaces one component, so tweens of x and y can
// run on the same node at once.
Tween AxisTo(Node& node, Property property, Axis axis, float end, float seconds) {
    const auto get = [&node, property, axis] { return (node.*property.get)()[axis]; };
    const auto set = [&node, property, axis](float value) {
        Vec3 vector = (node.*property.get)();
        vector[axis] = value;
        (node.*property.set)(vector);
    };
    return To(node, get, set, end, seconds);
}

/// Swings through offsets from the start value, and back to it. `peak(i)` is swing i before it has faded.
Tween Swing(Node& node, Property property, float seconds, int vibrato, const std::function<Vec3(int)>& peak) {
    // At least two, so that there is always one peak and one way back to rest.
    const int swings = std::max(2, ToInt(static_cast<float>(vibrato) * seconds));
    std::vector<Vec3> offsets(swings + 1);
    // The first and last offsets stay zero, so it starts and ends at rest. Ten swings a second for
    // half a second make 5 swings, with peaks faded to 1, 0.8, 0.6 and 0.4. Peaks are computed
    // here, once, so each loop repeats the same swings.
    for (int i = 0; i < swings - 1; ++i) offsets[i + 1] = peak(i) * (1 - static_cast<float>(i) / swings);

    return Start(node, seconds, [=, &node]() -> Apply {
        return [=, &node, rest = (node.*property.get)()](Progress progress) {
            // The second swing takes twice as long as the first, the third three times, and so on.
            const float place = std::sqrt(0.25f + progress.time * static_cast<float>(swings * (swings + 1))) - 0.5f;
            // With 5 swings, time 0.2 gives the root of 6.25 less 0.5, so place 2, where the third
            // swing begins. Time 1 gives place 5; the clamp keeps that in the last swing, with a
            // way of 1.
            const int swing = std::min(ToInt(place), swings - 1);
            const float way = Eased(progress.ease, place - static_cast<float>(swing));
            (node.*property.set)(rest + Between(offsets[swing], offsets[swing + 1], way));
        };
    });
}

Tween Punch(Node& node, Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // With elasticity 1 and 5 swings the peaks are the punch times 1, -0.8, 0.6 and -0.4.
    // Elasticity 0 swings out and back to rest without crossing to the other side.
    return Swing(node, property, seconds, vibrato, [&](int i) { return i % 2 == 0 ? punch : punch * -elasticity; });
}

Tween Shake(Node& node, Property property, float strength, float seconds, int vibrato, float randomness) {
    RandomSource& random = Service<Runner>().ShakeRandom();
    float angle = random.Range(0.f, 360.f);
    // The angle carries over from swing to swing, so this relies on `Swing` asking for the peaks
    // in order, and before it returns, since `angle` is held by reference. With randomness 0 the
    // swings alternate along one line.
    return Swing(node, property, seconds, vibrato, [&](int) {
        angle += 180 + random.Range(-randomness, randomness);
        return Euler(0, random.Range(-randomness, randomness), angle) * kRight * strength;
    });
}

}  // namespace

Tween Move(Node& node, Vec3 position, float seconds) {
    return VectorTo(node, kPosition, position, seconds);
}

Tween MoveZ(Node& node, float z, float seconds) {
    return AxisTo(node, kPosition, kZ, z, seconds);
}

Tween LocalMove(Node& node, Vec3 position, float seconds) {
    return VectorTo(node, kLocalPosition, position, seconds);
}

// The end is relative to wherever the node stands when the delay ends. From x = 2 by 3, halfway
// through the second run of a linear incremental loop, `Way` is 1.5 and x is 6.5.
Tween LocalMoveBy(Node& node, Vec3 offset, float seconds) {
    return Start(node, seconds, [&node, offset]() -> Apply {
        return [&node, offset, start = node.LocalPosition()](Progress progress) {
            node.SetLocalPosition(start + offset * progress.Way());
        };
    });
}

Tween LocalMoveX(Node& node, float x, float seconds) {
    return AxisTo(node, kLocalPosition, kX, x, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds) {
    return AxisTo(node, kLocalPosition, kY, y, seconds);
}

Tween LocalMoveZ(Node& node, float z, float seconds) {
    return AxisTo(node, kLocalPosition, kZ, z, seconds);
}

Tween Scale(Node& node, Vec3 scale, float seconds) {
    return VectorTo(node, kLocalScale, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) {
    return Scale(node, Vec3(scale), seconds);
}

Tween ScaleX(Node& node, float x, float seconds) {
    return AxisTo(node, kLocalScale, kX, x, seconds);
}

Tween LocalRotate(Node& node, Quat rotation, float seconds) {
    const auto get = [&node] { return node.LocalRotation(); };
    const auto set = [&node](Quat value) { node.SetLocalRotation(value); };
    return To(node, get, set, rotation, seconds);
}

// The angles become a rotation first, so whole turns are lost: (0, 0, 360) does not turn at all.
// Use `LocalSpin` for that.
Tween LocalRotate(Node& node, Vec3 degrees, float seconds) {
    return LocalRotate(node, Euler(degrees), seconds);
}

Tween LocalSpin(Node& node, Vec3 degrees, float seconds) {
    // A finished full turn may read back as a hair under 360, from where the next would not turn at all.
    constexpr float kNearlyFullTurn = 359.99f;
    const auto get = [&node] {
        const Vec3 angles = node.LocalEuler();
        // Each axis is tested on its own: (0, 359.995, 90) starts from (0, 0, 90).
        return glm::mix(angles, kZero, glm::greaterThan(angles, Vec3(kNearlyFullTurn)));
    };
    const auto set = [&node](Vec3 value) { node.SetLocalEuler(value); };
    return To(node, get, set, degrees, seconds);
}

// The punch is added to the scale, not multiplied: a scale of 2 with a punch of 0.5 first peaks at
// 2.5.
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, kLocalScale, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Node& node, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return Punch(node, kLocalEuler, degrees, seconds, vibrato, elasticity);
}

// The offsets are added to the local position, so a turned or scaled parent turns or scales the
// shake too.
Tween ShakePosition(Node& node, float strength, float seconds, int vibrato, float randomness) {
    return Shake(node, kLocalPosition, strength, seconds, vibrato, randomness);
}

Tween ShakeScale(Node& node, float strength, float seconds, int vibrato, float randomness) {
    return Shake(node, kLocalScale, strength, seconds, vibrato, randomness);
}

}  // namespace engine::tween
