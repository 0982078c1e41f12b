#include "engine/scene/node.h"

namespace engine {
namespace {

/// A turn as seen through a parent whose scale is negative on some axes. It is its own inverse.
Quat Mirrored(Quat turn, Vec3 parentScale) {
    const auto sign = [](float value) { return value < 0 ? -1.f : 1.f; };
    const float x = sign(parentScale.x), y = sign(parentScale.y), z = sign(parentScale.z);
    return {turn.w, turn.x * y * z, turn.y * x * z, turn.z * x * y};
}

bool IsPlain(const Transform& local) {
    return local.position == kZero && local.rotation == kIdentity && local.scale == kOne;
}

bool IsNonZeroAndFinite(Vec3 point) {
    for (int axis = 0; axis < 3; ++axis)
        if (point[axis] == 0 || !std::isfinite(point[axis])) return false;
    return true;
}

/// `parent * local`, added up in the same order as glm does it, but always inline, where glm's call is not: the
/// call would hand over a fresh local matrix through memory, and its loads wait on the stores.
[[gnu::always_inline]] inline Mat4 Compose(const Mat4& parent, const Mat4& local) {
    Mat4 world;
    for (int column = 0; column < 4; ++column)
        world[column] = parent[0] * local[column][0] + parent[1] * local[column][1] + parent[2] * local[column][2] +
                        parent[3] * local[column][3];
    return world;
}

Vec3 DividedOrZero(Vec3 value, Vec3 divisor) {
    if (divisor == kOne) return value;  // as most nodes are, and dividing by one changes nothing
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
    return value;
}

}  // namespace

void Node::SetLocal(const Transform& local) {
    mLocal = {local.position, glm::normalize(local.rotation), local.scale};
    mLocalStale = true;
    MarkMoved();
}

void Node::SetLocalPosition(Vec3 position) {
    const Vec3 before = std::exchange(mLocal.position, position);
    mLocalStale |= !SameBits(before, position);
    if (before != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (mLocal.rotation == rotation) return;
    mLocal.rotation = glm::normalize(rotation);
    mLocalStale = true;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    const Vec3 before = std::exchange(mLocal.scale, scale);
    mLocalStale |= !SameBits(before, scale);
    if (before != scale) MarkMoved();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(mParent != nullptr ? mParent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(mParent != nullptr ? Mirrored(Inverse(mParent->Rotation()) * rotation, mParent->World().mirror)
                                        : rotation);
}

void Node::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Node::WorldScale() const {
    const Mat4& matrix = WorldMatrix();
    return Vec3(Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))) * World().mirror;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // The same as the walk below, which would pass the point through each of them unchanged.
    if (World().plain && IsNonZeroAndFinite(world)) return world;
    const Vec3 inParent = mParent != nullptr ? mParent->InverseTransformPoint(world) : world;
    // Most nodes only hold others together. Through one that is not moved, turned or scaled the sum below adds zeros to
    // the point, which leaves every coordinate that is neither zero, whose sign it could change, nor infinite.
    if (IsPlain(mLocal) && IsNonZeroAndFinite(inParent)) return inParent;
    return DividedOrZero(Inverse(mLocal.rotation) * (inParent - mLocal.position), mLocal.scale);
}

const Mat4& Node::LocalMatrix() const {
    if (std::exchange(mLocalStale, false)) mLocalMatrix = mLocal.Matrix();
    return mLocalMatrix;
}

void Node::RefreshWorld() const {
    const Vec3 mirror = glm::step(0.f, mLocal.scale) * 2.f - 1.f;
    if (mParent == nullptr) {
        mWorld = {LocalMatrix(), mLocal.rotation, mirror, IsPlain(mLocal)};
    } else {
        const WorldPose& above = mParent->World();
        if (std::exchange(mLocalStale, false)) {
            // Used as it is made: reading it back from where it is kept would wait on the stores.
            const Mat4 local = mLocal.Matrix();
            mLocalMatrix = local;
            mWorld.matrix = Compose(above.matrix, local);
        } else {
            mWorld.matrix = Compose(above.matrix, mLocalMatrix);
        }
        mWorld.rotation = above.rotation * Mirrored(mLocal.rotation, above.mirror);
        mWorld.mirror = mirror * above.mirror;
        mWorld.plain = above.plain && IsPlain(mLocal);
    }
    mWorldStale = false;
}

void Node::MarkMoved() {
    // Below a stale node everything is stale already: a world pose cannot be read without its parent's.
    if (std::exchange(mWorldStale, true)) return;
    if (mWatched) NotifyWatchers(&Component::OnMoved);
    for (const auto& child : mChildren) child->MarkMoved();
}

}  // namespace engine
