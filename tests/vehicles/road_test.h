#pragma once

#include "app/state/tutorial_helper.h"
#include "support/app_test.h"
#include "vehicles/car/car_ai.h"
#include "vehicles/car/car_host.h"

namespace vehicles {

/// A map without levels or waves: it knows its cars and answers the weapons' questions.
class TestWorld : public CarWorld {
public:
    std::vector<Ref<Car>> cars;
    std::vector<std::string> kills;  ///< vehicle types
    int stragglers = 0;

    void AddCar(Car& car) override {
        car.defaultTireEffectName = "TireMeadow";
        car.defaultTireTraceName = "TraceMeadow";
        EraseDead(cars);
        cars.emplace_back(car);
        if (car.IsHost) mHost = car;
        for (const Ref<Car>& each : cars)
            if (const auto ai = each.As<CarAI>()) ai->host = mHost;
    }
    Ref<Car> GetHost() const override { return mHost; }
    void KillOneAI(std::string_view vehicleType) override { kills.emplace_back(vehicleType); }
    void ResetAIPos(CarAI& ai) override {
        ++stragglers;
        ai.Place(mHost->Position() - kForward * 14.f);
    }

    void SetFrontConeAreaAISkillHint(Vec3 pos, float radius, bool show) override {
        mTarget = nullptr;
        for (const Ref<Car>& car : GetOneAreaCar(pos, radius))
            if (show && !mTarget && car->Position().z >= pos.z) mTarget = car;
    }
    Ref<Car> GetNearestCarAI() const override { return mTarget; }
    std::vector<Ref<Car>> GetOneAreaCar(Vec3 pos, float radius) const override {
        std::vector<Ref<Car>> found = cars;
        std::erase_if(found, [&](const Ref<Car>& car) { return car == mHost || !IsWithin(car, pos, radius); });
        return found;
    }
    Ref<Car> GetHostTarget(Vec3 pos, float radius) const override {
        return IsWithin(mHost, pos, radius) ? mHost : nullptr;
    }

private:
    static bool IsWithin(const Ref<Car>& car, Vec3 pos, float radius) {
        return car && !car->die && SqrDistance(car->Position(), pos) <= radius;
    }

    Ref<Car> mHost, mTarget;
};

/// Real cars on a flat, walled road that runs from z -80 to 4,000, under a battle scene that records what it is asked.
class RoadTest : public AppTest {
protected:
    static constexpr float kHalfWidth = 8;
    static constexpr float kSegmentLength = 40;
    static constexpr float kSpeedPerRpm = 0.03665f;

    RoadTest() {
        vehicles::RegisterComponents();
        TutorialHelper::SetLRState();  // or every ram would slow the game down
        LayRoad();
    }

    /// Starts again with a new engine and an empty road.
    void NewRoad(float frameRate = 60) {
        Relaunch();
        mFrameRate = frameRate;
        LayRoad();
    }

    /// The player's car, released but not driving. It carries no weapons: fit some with `RefreshWeapon`.
    CarHost& AddHost(Vec3 position = kZero, int carIndex = 1) {
        CarHost& host = CarHost::Create(HostTemplate::ByIndex(carIndex), *mWorld);
        for (int slot = 0; slot < 3; ++slot) host.RefreshWeapon(slot, 0);
        host.Place(position);
        host.ToDynamic();
        return host;
    }
    /// An AI car of that table row, parked: `ToDynamic` sets it going. Add the player's car first.
    CarAI& AddAI(std::string_view key, Vec3 position) {
        CarAI& ai = CarAI::Create(*mWorld, AITemplate::Require(key));
        ai.ResetVehicleType(ai.VehicleType);
        ai.Place(position);
        if (ai.host) ai.InitAttributeByHost();
        return ai;
    }

    Node& AddBox(std::string_view layer, Vec3 center, Vec3 size) {
        Node& node = Node::Create(std::string(layer), mWorld->GetNode());
        node.SetLayer(Layers::Named(layer));
        node.SetPosition(center);
        node.Add<BoxCollider>().SetSize(size);
        return node;
    }

    /// Runs that much real time, and calls `look` after each frame.
    void Watch(float seconds, const std::function<void()>& look) {
        for (int frame = 0; frame < ToInt(seconds * mFrameRate + 0.5f); ++frame) {
            Frames();
            look();
        }
    }
    /// How often the battle scene was asked that.
    int Asked(std::string_view call) const { return static_cast<int>(std::ranges::count(mScene->calls, call)); }

    Ref<RecordingBattleScene> mScene;
    Ref<TestWorld> mWorld;

private:
    void LayRoad() {
        mScene = AddBattleScene();
        mWorld = mScene->ccMapRoot->Add<TestWorld>();
        for (float z = -1.5f * kSegmentLength; z < 4000; z += kSegmentLength) {
            AddBox("Road", {0, -2, z}, {40, 4, kSegmentLength});
            for (const float side : {-1.f, 1.f})
                AddBox("Boundary", {side * (kHalfWidth + 2), 20, z}, {4, 80, kSegmentLength});
        }
    }
};

}  // namespace vehicles
