// What a frame of the simulation costs, with nothing drawn.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/resources.h"
#include "engine/scene/templates.h"
#include "support/test_vehicle.h"

namespace engine {
namespace {

// Fixed step, so that each frame simulates the same stretch of time.
constexpr float kFrame = 1.f / 60;
constexpr float kSegmentLength = 40;
constexpr int kSegments = 10;

/// Drives as a car does: an rpm limit, a look at both walls, and a slide toward its lane.
class Driver : public Component {
    void OnStart() override {
        mBody = Get<RigidBody>();
        mBody->SetConstraints(Freeze::RotationY | Freeze::RotationZ);
        mWheels = GetNode().GetAllInChildren<WheelCollider>();
        // The lane is the x at which the car stands when it starts, so a car has to be placed
        // before its first frame.
        mLane = GetNode().Position().x;
        mWalls = Layers::Mask({"Boundary"});
    }
    void OnLateUpdate() override {
        const Vec3 position = GetNode().Position(), velocity = mBody->Velocity();
        // The hits are not used; DoNotOptimize keeps the casts from being dropped, as their cost
        // is part of the measurement.
        for (const Vec3 side : {kRight, -kRight})
            benchmark::DoNotOptimize(Physics::Raycast(position + kUp, side, kInfinity, mWalls));
        // The sideways speed equals the distance to a target that weaves by 1 about the lane: with
        // lane -6, z 0 and x -6.5 it is 0.5. Height and forward speed stay with the physics.
        mBody->SetVelocity({mLane + std::sin(position.z / 10) - position.x, velocity.y, velocity.z});
        for (const auto& wheel : mWheels) wheel->motorTorque = wheel->Rpm() < 800 ? 2500 : 0;
        // Beyond z 360 the car goes back to z 0 with x and y kept, so the run can last any number
        // of frames. The road reaches to 380.
        if (position.z > (kSegments - 1) * kSegmentLength) GetNode().SetPosition(position * Vec3(1, 1, 0));
    }

    Ref<RigidBody> mBody;
    std::vector<Ref<WheelCollider>> mWheels;
    float mLane = 0;
    LayerMask mWalls = 0;
};

// The position is relative to the parent; with a null parent the box stands on its own.
BoxCollider& AddBox(Ref<Node> parent, std::string_view layer, Vec3 position, Vec3 size) {
    Node& node = Node::Create("Box", parent);
    node.SetLayer(Layers::Named(layer));
    node.SetLocalPosition(position);
    BoxCollider& box = node.Add<BoxCollider>();
    box.SetSize(size);
    return box;
}

// Plain nodes without components, which add to the size of the tree alone.
void AddParts(Node& parent, int count) {
    for (int i = 0; i < count; ++i) Node::Create("Part", parent).SetLocalPosition(kUp * static_cast<float>(i));
}

/// Each vehicle carries 100 nodes and five weapon zones; the road holds the other 2,000 nodes.
void TenVehiclesAnd3000Nodes(benchmark::State& state) {
    Engine engine({});
    Resources::Provide("Vehicle", "json", std::string(kTestVehicle));
    for (int i = 0; i < kSegments; ++i) {
        Node& segment = Node::Create("Segment");
        segment.SetPosition(kForward * kSegmentLength * static_cast<float>(i));
        // The box is 2 high and centred at -1, which puts the road's surface at y 0. The inner
        // faces of the walls stand at x -9 and 9, right on its edges.
        AddBox(segment, "Road", -kUp, {18, 2, kSegmentLength});
        for (const float x : {-10.f, 10.f}) AddBox(segment, "Boundary", kRight * x, {2, 40, kSegmentLength});
        // With the segment itself, the road box and two walls this makes 200 nodes, or 2,000 for
        // ten segments.
        AddParts(segment, 196);
    }
    for (int i = 0; i < 10; ++i) {
        Node& car = Instantiate("Vehicle");
        // Two rows of five, 3 apart across the road from x -6 to 6 and 6 apart along it.
        const int row = i / 5, column = i % 5;
        car.SetPosition({static_cast<float>(column * 3 - 6), 0, static_cast<float>(row * 6)});
        for (const Vec3 place : {kRight, -kRight, kForward, -kForward, kUp})
            AddBox(car, "WeaponZone", place * 2.f, Vec3(3)).SetTrigger(true);
        // The 90 parts and five zones come on top of the nodes of the vehicle template.
        AddParts(car, 90);
        car.Add<Driver>();
    }
    // Five seconds are simulated untimed, so that the cars are already under way when the
    // measuring begins.
    for (int frame = 0; frame < 300; ++frame) engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
}
BENCHMARK(TenVehiclesAnd3000Nodes)->Unit(benchmark::kMicrosecond);

/// Colliders that stand still are not tested or re-read. What is left is Bullet walking its list.
void IdleColliders(benchmark::State& state) {
    Engine engine({});
    // Unit cubes in a line, one unit apart, so neighbours touch.
    for (int i = 0; i < state.range(0); ++i) AddBox(nullptr, "Road", kForward * static_cast<float>(i), kOne);
    for (int frame = 0; frame < 5; ++frame) engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
}
// The two sizes show how the cost grows with the number of idle colliders.
BENCHMARK(IdleColliders)->Arg(30)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
