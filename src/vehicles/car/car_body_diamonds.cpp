// The diamonds that fly out of a car and on to the player.

#include "app/state/game_manager.h"
#include "core/config/global_template.h"
#include "core/sound/sample_sound_2d.h"
#include "core/util/vexa_utils.h"
#include "engine/base/random.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "vehicles/car/car.h"
#include "vehicles/car/car_body.h"

namespace vehicles {
namespace {

constexpr int kCarriedDiamonds = 10;
constexpr float kCarriedScale = 1.5f;
constexpr float kCarriedSpread = 3;
constexpr float kThrownGrowth = 3;

constexpr float kLooseTime = 1.75f;  // seconds that a diamond tumbles before it is drawn to the player
constexpr float kFlightTime = 0.75f;
constexpr float kFlightScale = 3;
constexpr float kFlightRate = 8;
constexpr Vec3 kFlightAim{0, 1.5f, 4};  // ahead of the car by about what the chase lags

}  // namespace

// `breakCount` must be above zero, as it divides twice below; InitInfo checks that.
void CarBody::InitDiamonds(float hp, int breakCount) {
    DiamondLights = GetNode().Find("DiamondLights");
    const Ref<Node> load = GetNode().Find("Diamonds");
    // A car without that node gets an empty list. Its breaks still pay the award, but nothing
    // flies out.
    BreakableDiamonds = load ? load->Children() : std::vector<Ref<Node>>();
    // Highest first, so the load is taken from the top down.
    std::ranges::stable_sort(BreakableDiamonds, std::greater(),
                             [](const Node& diamond) { return diamond.Position().y; });

    DiamondCarAward = GlobalTemplate::Int("DiamondCarAward");
    DiamondBreakCount = breakCount;
    // The division drops the remainder: 10 diamonds over 3 breaks fly 3 at a time, and the last
    // break takes the 4 that are left.
    BreakDiamondCountOnce = static_cast<int>(BreakableDiamonds.size()) / breakCount;
    mDiamondWear.period = hp / static_cast<float>(breakCount);
}

void CarBody::AddDiamonds() {
    BreakableDiamonds.clear();
    for (int i = 0; i < kCarriedDiamonds; ++i) {
        const Vec3 place{Random::Range(-kCarriedSpread, kCarriedSpread), 0,
                         Random::Range(-kCarriedSpread, kCarriedSpread)};
        const Transform pose{place, Euler(Vec3(Random::Range(0.f, 360.f))), Vec3(kCarriedScale)};
        // They stay hidden in the car until ThrowDiamonds switches them on.
        BreakableDiamonds.emplace_back(VexaUtils::Instantiate(kDiamondTemplate, GetNode(), pose))->SetActive(false);
    }
}

void CarBody::ShedDiamonds(float lostHP) {
    const int breaks = mDiamondWear.Add(lostHP, DiamondBreakCount);
    // Lowered for all the breaks before any diamond is thrown, so BreakDiamondByLoseHp can tell
    // when the last break has been reached. If one hit uses up several, the first throw empties
    // the load and the rest find nothing.
    DiamondBreakCount -= breaks;
    // The player is paid when the diamonds break off, not when they arrive.
    GameManager::getInstance().GainDiamondCount += DiamondCarAward * breaks;
    for (int i = 0; i < breaks; ++i) BreakDiamondByLoseHp();
}

void CarBody::BreakDiamondByLoseHp() {
    ThrowDiamonds(DiamondBreakCount > 0 ? static_cast<size_t>(BreakDiamondCountOnce) : BreakableDiamonds.size());
}

void CarBody::ThrowDiamonds(size_t count) {
    const Ref<Car> host = Get<Car>()->gameWorldMap->GetHost();
    // The count may be larger than the load; the loop then ends with the list.
    for (; count > 0 && !BreakableDiamonds.empty(); --count) {
        Node& diamond = *BreakableDiamonds.front();
        BreakableDiamonds.erase(BreakableDiamonds.begin());
        diamond.SetActive(true);
        // A carried diamond goes from 1.5 to 4.5 here, and its flight then brings it toward 3.
        diamond.SetLocalScale(diamond.LocalScale() * kThrownGrowth);
        ThrowPart(diamond, Velocity(),
                  {OffsetX(diamond) + Random::Range(-3.f, 3.f), Random::Range(2.f, 13.f), Random::Range(4.f, 7.f)});
        // The random quarter second either way keeps diamonds thrown together from all turning to
        // the player at once.
        diamond.After(kLooseTime + Random::Range(-0.25f, 0.25f), [&diamond, host] { FlyDiamond(diamond, host); });
    }
}

void CarBody::FlyDiamond(Node& diamond, Ref<Car> target) {
    const float seconds = kFlightTime + Random::Range(-0.1f, 0.1f);
    // The scale tween also serves as the clock for the flight, moving the diamond on each update.
    // If the player's car is gone, it just stays on its own course.
    tween::Scale(diamond, kFlightScale, seconds).OnUpdate(diamond, [&diamond, target] {
        if (target)
            diamond.SetPosition(Lerp(diamond.Position(), target->Position() + kFlightAim, Time::Delta() * kFlightRate));
    });
    diamond.After(seconds / 2, [&diamond] {
        SampleSound2D::PlayEffect("9038");
        diamond.Destroy();
    });
}

}  // namespace vehicles
