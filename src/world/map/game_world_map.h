#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/progress_tables.h"
#include "engine/base/json.h"
#include "vehicles/car_world.h"
#include "world/world.h"

namespace world {

class LevelData;
class MapElement;

/// The root of a level: it builds the road and its elements, keeps them around the player's car, sends in the AI cars
/// wave by wave, and knows every car. In the garage it is never loaded, and only holds the show car.
/// Distances are along z. See docs/world.md.
///
/// A battle sets it up in this order: `Serialize`, `InitPlayers`, `CarHost::Create`, `InitAIAttribute`.
class GameWorldMap : public CarWorld {
public:
    float ActivateRange = 100;         ///< ahead of the player's car, for elements
    float DestroyRange = 25;           ///< beyond an element's `refz`
    float cycleMapViewDistance = 100;  ///< ahead of the player's car, for the road
    float aiGenerateWidth = 8;         ///< of the band that a wave is spread over
    float aiGenerateGridHeight = 8;    ///< between the cars of a wave

    void Describe(Fields& fields) override;

    // ---- The level ----

    float TrapAPRatio = 1;                             ///< multiplies the traps' damage at load
    float length = std::numeric_limits<float>::max();  ///< to the finish
    float mapLength = 0;                               ///< of one lap of the road's segments
    std::string defaultTireEffectName, defaultTireTraceName;

    /// Loads the row's level, once. Bad data raises an error that names the file and the key.
    void Serialize(const LevelInfoTemplate& t, bool needShadowMap);
    /// The same from a document; `source` names it in errors.
    void Serialize(const Json& jsonData, bool needShadowMap, std::string_view source = "level data");
    /// What lies under the two nodes below as a document, without a shadow map. A segment's name is its path.
    Json ToJson();

    /// Made on first use.
    Node& mapSegmentsNode();
    Node& mapElementsNode();

    // ---- The run ----

    float gameProgress = 0;  ///< from 0 to 1 at the finish

    bool IsPlaying() const { return mIsPlaying; }
    /// Releases the cars that stand on the road.
    void Play();
    void Stop() { mIsPlaying = false; }
    /// Also parks the AI cars, a moment later, and any wave that comes before `StartByReborn`.
    void StopByHostDie();
    void StartByReborn();
    /// Where to put the new car down for one that died at `wreck`: the first place from there on, in the same lane,
    /// that is level, free road and has a run-up without a hole or a rock.
    Vec3 FindRevivePoint(Vec3 wreck) const;
    /// Moves a pickup one lap ahead, then runs the callback.
    void ResetMapElement(MapElement& me, const Callback<>& callback) const;

    // ---- Cars ----

    /// In the order they were added, wrecks included.
    const std::vector<Ref<Car>>& cars() const { return mCars; }
    void AddCar(Car& car) override;
    /// Forgets the car; destroying it is up to the caller.
    void RemoveCar(Car& car);
    Ref<Car> GetHost() const override { return mHost; }

    // ---- Waves ----

    int AICount = 0;                              ///< in the whole level
    std::vector<std::vector<Ref<CarAI>>> CarAIs;  ///< by wave
    int CurrentAIWave = 0;                        ///< from 1
    int CurrentAICount = 0, CurrentAIKIlled = 0;  ///< of that wave
    std::vector<Ref<Node>> AccelerateBoards;      ///< put down for cars that join from behind

    /// Makes every AI car of the level from the row's three cells, and places the first wave.
    /// Without directions, chance decides them and the cars keep their own vehicle types.
    void InitPlayers(std::string_view AIs, std::string_view AIsDir = {}, std::string_view AIsSpecificType = {});
    /// Tunes the AI cars to the player's.
    void InitAIAttribute();
    void InitAIWave();
    void KillOneAI(std::string_view vehicleType) override;
    void ResetAIPos(CarAI& ai) override;
    /// That x, or one clear of the player's car.
    float GetAIPosX(float x) const;
    /// Puts the car on the road at the x and z of `pos`, or on the nearest road further from the player. With
    /// `needAccelerate` it gets a jump board there, and a run-up. It stays where it is when there is no road.
    void AddAIOnRoad(CarAI& ai, Vec3 pos, bool needAccelerate);

    // ---- The weapons' questions ----

    void SetFrontConeAreaAISkillHint(Vec3 pos, float radius, bool show) override;
    Ref<Car> GetNearestCarAI() const override { return NearestCar; }
    std::vector<Ref<Car>> GetOneAreaCar(Vec3 pos, float radius) const override;
    Ref<Car> GetHostTarget(Vec3 pos, float radius) const override;

private:
    struct MapSegmentObject {
        float length;
        Ref<Node> segmentObject;
    };

    void LoadSegments(const LevelData& level);
    void LoadElements(const LevelData& level);

    void OnLateUpdate() override;
    void RemoveElementBehind(float z);
    void ActivateElementAhead(float z);
    void MeasureProgress(float z);
    void LayRoadAhead(float z);
    /// The AI cars that still exist.
    std::vector<Ref<CarAI>> Opponents() const;

    /// How far ahead of the player's car the car at that place in the current wave starts.
    float SpawnOffset(size_t place, bool behind) const;
    void PlaceBehindJumpBoard(CarAI& ai, Vec3 ground);
    void OpenSkillLesson();

    std::string mLevelKey;  // for errors
    Ref<Node> mMapSegmentsNode, mMapElementsNode;
    std::vector<MapSegmentObject> mMapSegmentBuffer;
    size_t mMapSegmentBufferIndex = 0;  // the next to move ahead
    float mCycleMapFillLength = 0;      // where the road ends
    std::vector<Ref<MapElement>> mMapElements;
    size_t mMapElementIndex = 0;  // the next to activate
    std::vector<Ref<MapElement>> mActivateds;
    bool mIsPlaying = false;
    bool mAwaitsRevive = false;  // from the player's death until the run goes on

    std::vector<Ref<Car>> mCars;
    Ref<Car> mHost;
    std::vector<std::vector<int>> CarDirections;  // by wave: 1 ahead, -1 behind, else by chance
    Ref<Car> NearestCar;
    bool IsShowTutorialT = false;  // the skill lesson has opened for the present target
};

}  // namespace world
