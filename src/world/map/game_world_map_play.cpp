// The run: the cars' register, starting and stopping, and keeping the level around the player's car.

#include "engine/base/log.h"
#include "vehicles/car/car_ai.h"
#include "world/elements/map_element.h"
#include "world/map/game_world_map.h"

namespace world {
namespace {

constexpr float kLowestOnRoad = -80;  // later waves wait further down than this
constexpr float kParkingDelay = 1;    // seconds

}  // namespace

// Cars may arrive in either order. An AI car gets the present player's car, possibly null, and a
// player's car that comes later, such as one after a revival, is handed to the AI cars already
// registered.
void GameWorldMap::AddCar(Car& car) {
    car.defaultTireEffectName = defaultTireEffectName;
    car.defaultTireTraceName = defaultTireTraceName;
    EraseDead(mCars);
    mCars.emplace_back(car);
    if (const auto ai = mCars.back().As<CarAI>()) {
        ai->host = mHost;
        return;
    }
    mHost = car;
    for (CarAI& ai : Opponents()) ai.host = mHost;
}

void GameWorldMap::RemoveCar(Car& car) {
    if (mHost == &car) mHost = nullptr;
    std::erase(mCars, &car);
}

std::vector<Ref<CarAI>> GameWorldMap::Opponents() const {
    std::vector<Ref<CarAI>> opponents;
    for (const Ref<Car>& car : mCars)
        if (const auto ai = car.As<CarAI>()) opponents.push_back(ai);
    return opponents;
}

void GameWorldMap::Play() {
    mIsPlaying = true;
    // A car waiting at a height of -100 for a later wave is passed over; only those at -80 or
    // above are released.
    for (CarAI& ai : Opponents())
        if (ai.Position().y >= kLowestOnRoad) ai.ToDynamic();
    if (mHost) mHost->ToDynamic();
}

void GameWorldMap::StopByHostDie() {
    mIsPlaying = false;
    mAwaitsRevive = true;
    for (CarAI& ai : Opponents()) ai.ToStatic(kParkingDelay);
}

void GameWorldMap::StartByReborn() {
    // The loop turns each Ref into a Node&, so boards that were destroyed meanwhile have to go
    // first. The exchange leaves the member empty before any board is destroyed.
    EraseDead(AccelerateBoards);
    for (Node& board : std::exchange(AccelerateBoards, {})) {
        Log::Debug("Destory : {}", board.Name());
        board.Destroy();
    }
    mIsPlaying = true;
    mAwaitsRevive = false;
    for (CarAI& ai : Opponents()) ai.ToDynamic();
    if (mHost) mHost->ToDynamic();
}

void GameWorldMap::ResetMapElement(MapElement& me, const Callback<>& callback) const {
    me.GetNode().SetLocalPosition(me.GetNode().LocalPosition() + kForward * mapLength);
    callback();
}

void GameWorldMap::OnLateUpdate() {
    if (!mIsPlaying || !mHost) return;
    const float z = mHost->GetNode().LocalPosition().z;
    // One element each way a frame, so that a crowd of them costs no frame dearly.
    RemoveElementBehind(z);
    ActivateElementAhead(z);
    MeasureProgress(z);
    LayRoadAhead(z);
}

void GameWorldMap::RemoveElementBehind(float z) {
    // With a DestroyRange of 25, an element whose refz is 100 goes once the car is past 125. An
    // entry whose element is already gone matches too, and is just dropped.
    const auto passed = std::ranges::find_if(
        mActivateds, [&](const Ref<MapElement>& element) { return !element || z - element->refz() > DestroyRange; });
    if (passed == mActivateds.end()) return;
    if (*passed) (*passed)->GetNode().Destroy();
    mActivateds.erase(passed);
}

void GameWorldMap::ActivateElementAhead(float z) {
    if (mMapElementIndex == mMapElements.size()) return;
    const Ref<MapElement> next = mMapElements[mMapElementIndex];
    // With an ActivateRange of 100, an element at 250 is entered once the car is past 150. Until
    // then nothing behind it in the list is looked at; a destroyed one is stepped over.
    if (next && next->GetNode().LocalPosition().z - z >= ActivateRange) return;
    ++mMapElementIndex;
    mActivateds.push_back(next);
    if (next) next->Enter();
}

void GameWorldMap::MeasureProgress(float z) {
    gameProgress = z / length;
    if (gameProgress <= 1 || onGameCompleted.Empty()) return;
    // Capped before the call, so that a listener reads exactly 1.
    gameProgress = 1;
    onGameCompleted();
}

// Moves segments from the back of the road to its end, in buffer order. With the road ending at
// 100, the car at 60 and a view of 100, segments of 50 are laid at 100 and 150, and the end
// becomes 200. The index only grows, and the modulo wraps it; the test for an empty buffer also
// keeps that from dividing by zero.
void GameWorldMap::LayRoadAhead(float z) {
    while (!mMapSegmentBuffer.empty() && mCycleMapFillLength < z + cycleMapViewDistance) {
        const MapSegmentObject& segment = mMapSegmentBuffer[mMapSegmentBufferIndex++ % mMapSegmentBuffer.size()];
        segment.segmentObject->SetLocalPosition(kForward * mCycleMapFillLength);
        mCycleMapFillLength += segment.length;
    }
}

}  // namespace world
