/*
 * Keeps each collider's geometry, pose and bounds in world space, filed by layer, and answers
 * casts against them. Changes are only noted when they happen: a shape goes on its layer's stale
 * list, and Refresh reads its node once somebody needs that layer. What an update then does
 * depends on the shape: a trigger stays out of Bullet, a solid on a body is handed to that body,
 * and any other solid gets a fixture of its own.
 */
#include "engine/physics/detail/shape.h"

#include "engine/physics/detail/physics_world.h"

namespace engine::detail {
namespace {

constexpr float kLongestCast = 10000;
// Far wider than the distance within which Bullet's casts call two shapes touching.
constexpr float kCastTolerance = 0.01f;

}  // namespace

bool Shape::ReadNode() {
    const Node& node = collider.GetNode();
    const Form form = collider.Measure(node.WorldScale());
    // Geometry is costly to replace, as whatever uses its Bullet shape must follow, so a mere move
    // renews only the pose and bounds. The result tells the caller which of the two it was.
    const bool reshaped = !geometry || !geometry->Fits(form);
    if (reshaped) geometry = std::make_shared<const Geometry>(form);
    pose = ToBullet(node.TransformPoint(form.center), node.Rotation());
    btVector3 low, high;
    geometry->Bullet().getAabb(pose, low, high);
    bounds = {FromBullet(low), FromBullet(high)};
    return reshaped;
}

void Shape::ApplyMaterial(btCollisionObject& object) const {
    object.setFriction(collider.mFriction);
    object.setRestitution(collider.mBounce);
}

void ShapeIndex::Remove(Shape& shape) {
    if (shape.filed)
        Unfile(shape);
    else
        std::erase(mUnfiled, &shape);
}

void ShapeIndex::Refile(Shape& shape) {
    // A shape not filed yet needs nothing, since File will read its collider and node as they are
    // then.
    if (!shape.filed) return;
    Unfile(shape);
    Add(shape);
}

void ShapeIndex::MarkStale(Shape& shape) {
    // The flag keeps a shape from being listed twice, however often it is marked between two
    // refreshes.
    if (shape.filed && !std::exchange(shape.stale, true)) LayerOf(shape).stale.push_back(&shape);
}

void ShapeIndex::Refresh(LayerMask layers) {
    // Filing comes first because it marks the shapes stale, so new ones in the wanted layers are
    // read in this same call.
    for (Shape* shape : mUnfiled) File(*shape);
    mUnfiled.clear();
    // Takes the lowest set bit each time round: a mask of binary 1010 refreshes layer 1, then
    // layer 3. With a mask of 0 only the filing is done.
    for (; layers != 0; layers &= layers - 1) {
        std::vector<Shape*>& stale = mLayers[static_cast<size_t>(std::countr_zero(layers))].stale;
        for (Shape* shape : stale) Update(*shape);
        stale.clear();
    }
}

void ShapeIndex::RefreshAroundTriggers() {
    Refresh(0);  // files the new shapes, some of which may be triggers
    // With triggers in layer 3 alone, which meets 1 and 5, layers 1, 3 and 5 are refreshed.
    LayerMask layers = mLayersWithTriggers;
    for (LayerMask left = mLayersWithTriggers; left != 0; left &= left - 1)
        layers |= World().settings.Meets(std::countr_zero(left));
    Refresh(layers);
}

void ShapeIndex::ForgetMoves() {
    for (Shape* shape : mMoved) shape->moved = false;
    mMoved.clear();
}

void ShapeIndex::File(Shape& shape) {
    const Ref<RigidBody> body = shape.collider.Body();
    shape.body = body ? &Body::Of(*body) : nullptr;
    shape.layer = shape.collider.GetNode().Layer();
    shape.trigger = shape.collider.IsTrigger();
    shape.filed = true;
    LayerOf(shape).shapes.push_back(&shape);
    // The first trigger in a layer sets its bit, and Unfile clears it with the last.
    if (shape.trigger && LayerOf(shape).triggers++ == 0) mLayersWithTriggers |= MaskOf(shape.layer);
    if (shape.body != nullptr && !shape.trigger) shape.body->AddSolid(shape);
    MarkStale(shape);
}

void ShapeIndex::Unfile(Shape& shape) {
    // Works from the body, layer and trigger flag noted at filing, not from the collider, which
    // may have changed since. That is why the body is cleared last.
    DropFixture(shape);
    if (shape.body != nullptr && !shape.trigger) shape.body->RemoveSolid(shape);
    std::erase(LayerOf(shape).shapes, &shape);
    if (shape.trigger && --LayerOf(shape).triggers == 0) mLayersWithTriggers &= ~MaskOf(shape.layer);
    if (std::exchange(shape.stale, false)) std::erase(LayerOf(shape).stale, &shape);
    if (std::exchange(shape.moved, false)) std::erase(mMoved, &shape);
    shape.filed = false;
    shape.body = nullptr;
}

void ShapeIndex::Update(Shape& shape) {
    shape.stale = false;
    if (!std::exchange(shape.moved, true)) mMoved.push_back(&shape);
    const bool reshaped = shape.ReadNode();
    if (shape.trigger) return;
    if (shape.body != nullptr) return shape.body->SolidMoved(reshaped);

    // The fixture points at the shape of the former geometry, so it is built anew rather than
    // moved.
    if (reshaped) DropFixture(shape);
    if (shape.fixture) {
        shape.fixture->setWorldTransform(shape.pose);
        // Bullet's own pass over the bounds skips sleeping objects, as fixtures are, so a moved
        // one has to be updated by hand.
        return mWorld.updateSingleAabb(shape.fixture.get());
    }
    shape.fixture = std::make_unique<btCollisionObject>();
    shape.fixture->setCollisionShape(&shape.geometry->Bullet());
    shape.fixture->setWorldTransform(shape.pose);
    shape.fixture->setActivationState(ISLAND_SLEEPING);
    // ShapeOf finds its way back from a contact through this pointer.
    shape.fixture->setUserPointer(&shape);
    shape.ApplyMaterial(*shape.fixture);
    mWorld.addCollisionObject(shape.fixture.get(), static_cast<int>(MaskOf(shape.layer)),
                              static_cast<int>(World().settings.Meets(shape.layer)));
}

void ShapeIndex::DropFixture(Shape& shape) {
    // The world holds a bare pointer to the fixture, so it must let go before the fixture is
    // freed.
    if (shape.fixture) mWorld.removeCollisionObject(shape.fixture.get());
    shape.fixture.reset();
}

template <class Test>
std::optional<CastHit> ShapeIndex::Nearest(Vec3 origin, Vec3 halfSize, Vec3 direction, float reach, LayerMask layers,
                                           const Test& test) {
    direction = Normalized(direction);
    reach = std::min(reach, kLongestCast);
    // Written this way round, the test on reach turns away NaN as well as zero and negative
    // lengths.
    if (direction == kZero || !(reach > 0)) return std::nullopt;
    Refresh(layers);
    const auto swept = [&](float within, float margin) {
        const Vec3 end = origin + direction * within;
        return Bounds{glm::min(origin, end) - halfSize - margin, glm::max(origin, end) + halfSize + margin};
    };
    std::optional<CastHit> nearest;
    ForEachNear(swept(reach, 0), layers, [&](const Shape& shape) {
        // Once something is hit, only what the shorter cast's bounds touch can be nearer.
        if (nearest && !Touch(shape.bounds, swept(reach, kCastTolerance))) return;
        const std::optional<SurfaceHit> hit = test(shape, ToBullet(direction), reach);
        if (!hit) return;
        nearest = CastHit{shape.collider, FromBullet(hit->point), FromBullet(hit->normal), hit->distance};
        // Shortens the cast for the shapes still to come: after a hit at 40 in a cast of 100, the
        // rest are tested only up to 40. So the last hit kept is the nearest.
        reach = hit->distance;
    });
    return nearest;
}

std::optional<CastHit> ShapeIndex::Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers,
                                           CastTargets targets) {
    return Nearest(origin, kZero, direction, reach, layers, [&](const Shape& shape, btVector3 along, float within) {
        // Unless all targets are wanted, triggers and dynamic bodies let the ray through; bodies
        // that are not dynamic still stop it.
        const bool wanted = targets == CastTargets::All || !(shape.trigger || (shape.body && shape.body->IsDynamic()));
        return wanted ? shape.geometry->Raycast(shape.pose, ToBullet(origin), along, within) : std::nullopt;
    });
}

std::optional<CastHit> ShapeIndex::BoxCast(Vec3 center, Vec3 halfSize, Vec3 direction, float reach, LayerMask layers) {
    btBoxShape box(ToBullet(halfSize));
    // Bullet takes the margin off a box's inner size; at zero the box is swept at its full half
    // size, with sharp corners.
    box.setMargin(0);
    return Nearest(center, halfSize, direction, reach, layers, [&](const Shape& shape, btVector3 along, float within) {
        return shape.geometry->Sweep(shape.pose, box, ToBullet(center), along, within);
    });
}

}  // namespace engine::detail
