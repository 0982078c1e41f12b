// The AI cars: all are made at the start and wait out of sight until their wave's turn.

#include "app/state/game_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/physics/rigid_body.h"
#include "vehicles/car/car_ai.h"
#include "world/map/game_world_map.h"
#include "world/map/game_world_utils.h"

namespace world {
namespace {

// Written in the level's "AIsDirection". ComesFromBehind tests for the first two only, so any
// other integer, not just 0, is left to chance.
constexpr int kAhead = 1, kBehind = -1, kByChance = 0;

constexpr Vec3 kParkingPlace{100, -100, 0};
constexpr float kParkingSpacing = 5000;

// Along the road, in units of `aiGenerateGridHeight`.
constexpr float kFirstWaveRow = 0.67f;
// In a challenge the first wave draws its row between this and 1, anew for each car.
constexpr float kNearestChallengeRow = 0.5f;
constexpr float kFirstRowAhead = 4;
constexpr float kRowBehind = -0.5f;
constexpr float kSearchStep = 0.3f;

constexpr float kHostClearance = 3;
constexpr int kRayAttempts = 20;

constexpr std::string_view kJumpBoard = "Entities/MapElement/Accelerator/jumpBoard03";
constexpr float kRunUp = 10;
constexpr float kJoinBoostTime = 2.5f, kJoinBoostFactor = 4;

// A car as its level row describes it, before it exists. ParseWaves lets no null `row` through, so
// InitPlayers dereferences it unchecked.
struct Entrant {
    const AITemplate* row;
    int direction;
};

// Waves are split at "_", the cars in them at ",". So "a,b_c" with the directions "1,-1_0" gives a
// first wave of a from ahead and b from behind, then a second of c by chance. Without directions
// every car is left to chance. The whole text is checked before InitPlayers makes its first car,
// so an error leaves no half-built set.
std::vector<std::vector<Entrant>> ParseWaves(std::string_view levelKey, std::string_view cars,
                                             std::string_view directions) {
    const auto require = [&](bool condition, std::string_view column, std::string_view problem) {
        if (!condition) throw Error("LevelInfoTemplate \"{}\": \"{}\" {}", levelKey, column, problem);
    };
    const auto requireShape = [&](bool same) { require(same, "AIsDirection", "must have one integer for each car"); };

    const std::vector<std::string> carWaves = Split(cars, "_"), directionWaves = Split(directions, "_");
    const bool directed = !directions.empty();
    // Both checks of shape guard the indexing below: `directionWaves[w]` here and `ways[i]`
    // further down.
    requireShape(!directed || directionWaves.size() == carWaves.size());
    std::vector<std::vector<Entrant>> waves(carWaves.size());
    for (size_t w = 0; w < waves.size(); ++w) {
        const std::vector<std::string> keys = Split(carWaves[w], ",");
        const std::vector<std::string> ways = directed ? Split(directionWaves[w], ",") : std::vector<std::string>();
        requireShape(!directed || ways.size() == keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            const AITemplate* row = AITemplate::Tem(keys[i]);
            require(row != nullptr, "AIs", fmt::format("names \"{}\", which is no AI car", keys[i]));
            const std::optional<int> direction = directed ? TryParseInt(ways[i]) : kByChance;
            requireShape(direction.has_value());
            waves[w].push_back({row, *direction});
        }
    }
    return waves;
}

/// The centres of that many equal lanes across the band, in random order.
std::vector<float> ShuffledLanes(size_t count, float bandWidth) {
    // Three cars on a band of 12 get lanes of 4 with centres at -4, 0 and 4, so the band is
    // centred on x = 0.
    const float laneWidth = bandWidth / static_cast<float>(count);
    std::vector<float> lanes;
    // Inserting each centre at a random place among those already there, the end included,
    // shuffles the list while it is built.
    for (int i = 0; std::cmp_less(i, count); ++i)
        lanes.insert(lanes.begin() + Random::Range(0, i + 1),
                     (laneWidth - bandWidth) / 2 + laneWidth * static_cast<float>(i));
    return lanes;
}

// May draw a new random number at each call, so InitAIWave asks once per car and uses that answer
// for the offset, the placing and the boost.
bool ComesFromBehind(int direction) {
    return direction == kBehind || (direction != kAhead && Random::Value() > 0.5f);
}

}  // namespace

void GameWorldMap::InitPlayers(std::string_view AIs, std::string_view AIsDir, std::string_view AIsSpecificType) {
    // A flat list over all waves, looked up by the car's overall number, although its separator is
    // the one that parts waves elsewhere. Cars beyond its end keep the type they were made with.
    const std::vector<std::string> types = AIsDir.empty() ? std::vector<std::string>() : Split(AIsSpecificType, "_");
    for (const std::vector<Entrant>& wave : ParseWaves(mLevelKey, AIs, AIsDir)) {
        // CarAIs and CarDirections grow in step, because InitAIWave reads both with the same pair
        // of indices.
        CarAIs.emplace_back();
        CarDirections.emplace_back();
        for (const Entrant& entrant : wave) {
            CarAI& ai = CarAI::Create(*this, *entrant.row);
            ai.GetNode().SetPosition(kParkingPlace + kForward * kParkingSpacing * static_cast<float>(AICount + 1));
            if (std::cmp_less(AICount, types.size())) ai.ResetVehicleType(types[AICount]);
            CarAIs.back().emplace_back(ai);
            CarDirections.back().push_back(entrant.direction);
            ++AICount;
        }
    }
    CurrentAIWave = 0;
    InitAIWave();
}

void GameWorldMap::InitAIAttribute() {
    for (CarAI& ai : Opponents()) ai.InitAttributeByHost();
}

// Brings on the next wave, or after the last one only clears the counts. CurrentAIWave is advanced
// at once, so during the first wave it already reads 1, which SpawnOffset relies on.
void GameWorldMap::InitAIWave() {
    const auto index = static_cast<size_t>(CurrentAIWave++);
    CurrentAICount = CurrentAIKIlled = 0;
    if (index >= CarAIs.size()) return;

    const bool first = index == 0;
    const std::vector<float> lanes = ShuffledLanes(CarAIs[index].size(), aiGenerateWidth);
    const float hostZ = mHost ? mHost->Position().z : 0;
    for (size_t i = 0; i < lanes.size(); ++i) {
        CarAI& ai = CarAIs[index][i];
        // The first wave comes from ahead whatever its directions say.
        const bool behind = !first && ComesFromBehind(CarDirections[index][i]);
        AddAIOnRoad(ai, {GetAIPosX(lanes[i]), 0, hostZ + SpawnOffset(i, behind)}, behind);
        ++CurrentAICount;
        if (first) continue;
        ai.ToDynamic();
        if (mAwaitsRevive)
            ai.ToStatic(0);  // no road is being laid, so it would drive off the end
        else if (behind)
            ai.StartAccelerate(kJoinBoostTime, kJoinBoostFactor);
    }
}

// From ahead, the cars of a later wave are staggered: the third, at place 2, starts 6 grid heights
// in front. Those from behind share one row and are kept apart by their lanes alone.
float GameWorldMap::SpawnOffset(size_t place, bool behind) const {
    if (CurrentAIWave == 1)
        return aiGenerateGridHeight *
               (BattleScene::IsChallenge() ? Random::Range(kNearestChallengeRow, 1.f) : kFirstWaveRow);
    return aiGenerateGridHeight * (behind ? kRowBehind : kFirstRowAhead + static_cast<float>(place));
}

// Keeps a car from appearing in line with the host. With the host at x = 0, lane 1 becomes 4 and
// lane -1 becomes -4; an exact tie goes to the lower side.
float GameWorldMap::GetAIPosX(float x) const {
    if (!mHost || std::abs(x - mHost->Position().x) >= kHostClearance) return x;
    return mHost->Position().x < x ? x + kHostClearance : x - kHostClearance;
}

// Looks for road at `pos` and, over a hole, tries again further from the host: backwards for a car
// that needs the boost, forwards for the others.
void GameWorldMap::AddAIOnRoad(CarAI& ai, Vec3 pos, bool needAccelerate) {
    while (true) {
        if (const auto height = GameWorldUtils::RoadHeight(pos.x, pos.z)) {
            pos.y = *height;
            return needAccelerate ? PlaceBehindJumpBoard(ai, pos) : ai.Place(pos);
        }
        // Counted on the car itself. From zero, the twentieth miss gives up, after 19 steps or 5.7
        // grid heights, and the car stays where it was.
        if (++ai.ResetRoadSegCount >= kRayAttempts) return;
        Log::Debug("None Ground ...");
        pos.z += aiGenerateGridHeight * (needAccelerate ? -kSearchStep : kSearchStep);
    }
}

// `ground` is the spot for the board, not for the car, which starts 10 further back so that it
// runs onto the board.
void GameWorldMap::PlaceBehindJumpBoard(CarAI& ai, Vec3 ground) {
    Node& board = Instantiate(kJumpBoard, mapElementsNode());
    board.SetPosition(ground + kUp);
    AccelerateBoards.emplace_back(board);
    ai.Place(ground + kUp - kForward * kRunUp);
}

void GameWorldMap::ResetAIPos(CarAI& ai) {
    if (!mHost) return;
    PlaceBehindJumpBoard(ai, mHost->Position() + kForward * aiGenerateGridHeight * kRowBehind);
    // From a standstill it would be a straggler again before it got up to speed.
    ai.mainRigidbody().SetVelocity(mHost->mainRigidbody().Velocity() * kForward);
}

void GameWorldMap::KillOneAI(std::string_view vehicleType) {
    GameManager& game = GameManager::getInstance();
    ++game.KillAICountTotal;
    if (vehicleType == vehicle_type::kDiamondCarrier) ++game.KillAICountType1;
    // The kill that completes a wave starts the next, and InitAIWave resets both counts for it.
    if (++CurrentAIKIlled >= CurrentAICount) InitAIWave();
}

}  // namespace world
