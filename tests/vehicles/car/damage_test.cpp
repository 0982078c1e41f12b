/*
 * Hits cars and checks what follows: hit points, protection, parts and figures thrown off,
 * rewards, and the calls that reach the scene. Damage goes in through BeAttacked, where the second
 * argument is the weapon that dealt it, or null when none did. The scene's call log and the loose
 * nodes under the map are the evidence, so the order of hits within a test matters: both pile up
 * until a test clears them or takes a new road. The last two tests turn to weapons, and compare
 * the host's figures with sums taken from the templates.
 */
#include "app/state/car_stuffs_helper.h"
#include "core/text/string_template.h"
#include "vehicles/car/car_body.h"
#include "vehicles/road_test.h"
#include "vehicles/weapons/weapon_helper.h"

namespace vehicles {
namespace {

using testing::ElementsAre;

class Damage : public RoadTest {
protected:
    // The top weapon is fitted here because Shoot and the kill test name it as the one that dealt
    // the damage.
    Damage() : mHost(AddHost()) { mHost->RefreshWeapon(kSlotT, 1); }

    /// What has been thrown and lies loose under the map.
    std::vector<Ref<Node>> Debris() const {
        std::vector<Ref<Node>> loose = mWorld->GetNode().Children();
        // Cars are children of the map too, so they are left out, as is anything without a body
        // that physics could move.
        std::erase_if(loose, [](const Node& node) { return node.Get<Car>() || !node.GetInChildren<RigidBody>(); });
        return loose;
    }
    void Shoot(Car& car, float ap) { car.BeAttacked(ap, mHost->TopWeaponHelper); }

    Ref<CarHost> mHost;
};

TEST_F(Damage, ACarLivesOnOneWholeHitPointAndProtectionStopsAllButFalls) {
    mHost->IsProtect = true;
    // Exactly the limit is still held off; the far greater hit on the revived car below goes
    // through.
    mHost->BeAttacked(Car::kProtectionLimit, nullptr);
    EXPECT_EQ(mHost->HP, mHost->TotalHP);
    mHost->IsProtect = false;
    mHost->HP = 11;
    mHost->BeAttacked(10, nullptr);
    EXPECT_FALSE(mHost->die);
    // 11 less 10 leaves 1, which is enough to live. Another 0.4 leaves 0.6, less than one whole
    // point, and the car dies.
    mHost->BeAttacked(0.4f, nullptr);
    EXPECT_TRUE(mHost->die);
    mHost->BeAttacked(5, nullptr);
    // Neither the hit under protection nor the one after death shows up here. The 0.4 is shown as
    // a whole number, hence "-0".
    EXPECT_THAT(mScene->calls, ElementsAre("ShowDeduct -10", "ShowDeduct -0", "GameDie 1 Trap"));
    EXPECT_EQ(mScene->followTarget, mHost->mCarBody->FirstBody());

    NewRoad();
    CarHost& revived = AddHost();
    revived.IsProtect = true;
    revived.BeAttacked(999999, nullptr, {1, 0, 9}, "@FightTips03", false);
    EXPECT_EQ(revived.DiePosition, Vec3(1, 0, 9));
    EXPECT_EQ(Asked("ShowDeduct " + StringTemplate::Text("@FightTips03")), 1);
    EXPECT_TRUE(Debris().empty()) << "a car that drops off the road stays whole";
}

TEST_F(Damage, HealingFillsUpToTheTotalAndNeverLowers) {
    mHost->TotalHP = 405;
    // 0.3 of 405 is 121.5, and 100 becomes 221 because the result is whole. 400 stops at the
    // total, and 450, already above it, stays.
    for (const auto& [before, after] : {std::pair{100.f, 221.f}, {400.f, 405.f}, {450.f, 450.f}}) {
        mHost->HP = before;
        mHost->AddHealth(0.3f);
        EXPECT_EQ(mHost->HP, after);
    }
}

TEST_F(Damage, PartsBreakOffByThePeriodAndTheRemainderCarriesOver) {
    CarAI& truck = AddAI("dropper", {0, 0, 10});  // four breakable parts
    truck.mCarBody->InitInfo(100, "0", 0, 1);
    // The damage adds up to 20, 80, 99, 100 and 300. With four parts to 100 points one goes per
    // 25, which makes 0, 3, 3 and 4; the last hit finds none left to break.
    for (const auto& [ap, broken] : {std::pair{20.f, 0u}, {60.f, 3u}, {19.f, 3u}, {1.f, 4u}, {200.f, 4u}}) {
        truck.BeAttacked(ap, nullptr);
        EXPECT_EQ(Debris().size(), broken) << ap;
    }
    EXPECT_NEAR(truck.GetNode().Find("Cur1")->LocalScale().x, truck.HP / truck.TotalHP, 1e-4f);

    // Gets no InitInfo from the test. The hit leaves it 2 points, so it lives, and the four pieces
    // counted are still those of the truck.
    CarAI& untyped = CarAI::Create(*mWorld, AITemplate::Require("scout"));
    untyped.BeAttacked(untyped.HP - 2, nullptr);
    EXPECT_EQ(Debris().size(), 4u) << "without a period nothing breaks";
}

TEST_F(Damage, AKillIsReportedByWhoDealtItAndWhatDied) {
    int wins = 0, lessons = 0;
    mWorld->onGameCompleted.Add(mWorld, [&] { ++wins; });
    const auto kill = [&](std::string_view type, bool byWeapon) {
        CarAI& ai = AddAI("scout", {0, 0, 30});
        ai.ResetVehicleType(type);
        // Cleared just before the hit, whose first call is then skipped: the lists below hold what
        // follows it. The hit has to log at least one call for this range to be valid.
        mScene->calls.clear();
        ai.BeAttacked(999, byWeapon ? mHost->TopWeaponHelper : nullptr);
        return Join({mScene->calls.begin() + 1, mScene->calls.end()}, ", ");
    };
    EXPECT_EQ(kill("0", false), "RefreshKillLayer 0");
    // Set after the first kill and used up by the next one, which is why `lessons` ends at 1 and
    // the kill after that does bring slow motion.
    Game().FinishTutorialCallback = {mWorld, [&] { ++lessons; }};
    EXPECT_EQ(kill("0", true), "RefreshKillLayer 0, ShowCombKill 0, ExcuteUrgentTask beat");
    EXPECT_EQ(Time::Scale(), 1) << "the end of a lesson takes the place of slow motion";
    EXPECT_EQ(kill("1", true), "RefreshKillLayer 1, ShowCombKill 0, ExcuteUrgentTask beat, ExcuteUrgentTask gem");
    EXPECT_EQ(Time::Scale(), 0.25f);
    EXPECT_EQ(kill("3", true), "RefreshKillLayer 3, ExcuteUrgentTask beat");
    EXPECT_EQ(kill("2", false), "RefreshKillLayer 2");
    EXPECT_THAT(mWorld->kills, ElementsAre("0", "0", "1", "3", "2"));
    EXPECT_EQ(wins, 2);
    EXPECT_EQ(lessons, 1);
}

TEST_F(Damage, EveryKindOfCarBlowsApartAndItsPiecesFlyAndLand) {
    for (const AITemplate* row : AITemplate::Lis()) {
        SCOPED_TRACE(row->key);
        const std::string key = row->key;
        const size_t before = Debris().size();
        CarAI& ai = AddAI(key, {0, 0, 60});
        ai.ToDynamic();
        RunFor(0.5f);
        // Looked up before the blast, so that the handles can follow both bones once the figure
        // has been thrown out.
        const Ref<Node> pelvis = ai.mCharacters.front()->Find("Bip001 Pelvis"), head = pelvis->Find("Bip001 Head");
        // The thrown figure is rescaled, so the distance expected between the bones is rescaled
        // too. If it still holds after the landing, the joints have not been pulled apart.
        const float neck = Distance(pelvis->Position(), head->Position()) * row->car->CharacterFlyOutScale;
        ai.BeAttacked(ai.HP, nullptr);
        EXPECT_GE(Debris().size(), before + 8);

        RunFor(0.5f);
        const Ref<Node> hull = ai.mCarBody->FirstBody();
        EXPECT_GT(hull->Position().y, 3);
        EXPECT_LT(hull->Up().y, 0.9f) << "it tumbles";
        EXPECT_GT(pelvis->Position().y, 3);
        RunFor(5);
        // Lying on the road: it has neither fallen through nor stayed in the air.
        EXPECT_THAT(hull->Position().y, testing::AllOf(testing::Gt(0), testing::Lt(3)));
        EXPECT_NEAR(Distance(pelvis->Position(), head->Position()), neck, 0.1f);
        ai.mCarBody->RemoveCarBodys();
        ai.GetNode().Destroy();
        Frames();
        // The handle reads as empty once its node is destroyed, so this shows that the hull is
        // gone before the next kind of car comes.
        EXPECT_FALSE(hull);
    }
}

TEST_F(Damage, BonusCarsShedDiamondsAndPassengersInStages) {
    mHost->StartDrive();
    CarAI& truck = AddAI("dropper", {0, 0, 15});
    truck.ToDynamic();
    const std::vector<Ref<Node>> diamonds = truck.GetNode().Find("Diamonds")->Children();
    const int stages = GlobalTemplate::Int("DiamondCarBeAttackTimes"), award = GlobalTemplate::Int("DiamondCarAward");
    const float period = truck.HP / static_cast<float>(stages);
    // Two and a half periods pay for two whole stages. The huge hit after it pays only for the
    // stages that are left, so the sum stops at `stages` times the award.
    truck.BeAttacked(2.5f * period, nullptr);
    EXPECT_EQ(Game().GainDiamondCount, 2 * award);
    truck.BeAttacked(100 * period, nullptr);
    EXPECT_EQ(Game().GainDiamondCount, stages * award);
    RunFor(2.6f);
    EXPECT_TRUE(std::ranges::none_of(diamonds, [](const Ref<Node>& diamond) { return bool(diamond); }));

    CarAI& bus = AddAI("bus", {0, 0, 300});
    const size_t passengers = bus.mPassengers.size();
    // The hit points are split into one share more than there are passengers. With four passengers
    // and 100 points a share is 20, and a hit of 42 lets two go.
    bus.BeAttacked(2.1f * bus.HP / static_cast<float>(passengers + 1), nullptr);
    EXPECT_EQ(bus.mPassengers.size(), passengers - 2);
}

TEST_F(Damage, APartCanBeLetGoWithAVelocityOfItsOwn) {
    const Ref<Node> hull = mHost->mCarBody->FirstBody();
    hull->SetPosition({0, 4, 0});  // clear of the car's own colliders
    CarBody::FlyOut<BoxCollider>(hull, {0, 20, 0});
    RunFor(0.5f);
    EXPECT_FALSE(hull->Parent());
    // At 20 a second it would climb from 4 to 14 in this time without gravity; 9 leaves room for
    // the pull.
    EXPECT_GT(hull->Position().y, 9);
}

TEST_F(Damage, AnEmojiShowsOncePerCycleAndNeverOnADiamondCarrier) {
    CarAI &plain = AddAI("scout", {-3, 0, 10}), &carrier = AddAI("scout", {3, 0, 10});
    carrier.ResetVehicleType("1");
    Shoot(carrier, 1);
    EXPECT_FALSE(carrier.GetNode().Find("emoji"));

    const EmojiTemplate& row = *plain.aiTemplate->car->Eji;
    // Half a second after the hit the emoji must have its full size from the template to count as
    // shown.
    const auto showsAfterAHit = [&] {
        Shoot(plain, 1);
        RunFor(0.5f);
        return plain.GetNode().Find("emoji")->LocalScale() == row.scale;
    };
    EXPECT_TRUE(showsAfterAHit());
    // Once the showing is over a hit brings nothing, until the pause in `cd` has passed as well.
    RunFor(row.play);
    EXPECT_FALSE(showsAfterAHit());
    RunFor(row.cd);
    EXPECT_TRUE(showsAfterAHit());
}

TEST_F(Damage, WeaponsAddTheirShareToThePlayersCarAndTakeItAlong) {
    const CarTemplate& car = *mHost->mHostTemplate->car;
    const auto worth = [&](char mount, int index, int level) {
        return LevelValue(CarStuffTemplate::ByMount(car, mount, index)->Weapon->HP_1, level);
    };
    const float bare = mHost->HP;
    mHost->RefreshWeapon(1, "LR", false);
    mHost->RefreshWeapon(2, "LR", false);
    EXPECT_FLOAT_EQ(mHost->TotalHP, bare + worth('L', 2, 1)) << "two mounts, half each";
    // Index 99 names no weapon, so this empties both side mounts and their share goes from the
    // total.
    mHost->RefreshWeapon(kSlotLR, 99);
    mHost->RefreshWeapon(kSlotFR, 1);
    EXPECT_FLOAT_EQ(mHost->TotalHP, bare + 2 * worth('F', 1, 1));

    const float total = mHost->TotalHP;
    mHost->AddWeaponLevelFront();
    mHost->AddWeaponLevelLeft();
    // The front weapon adds just the step from level 1 to 2, and to HP alone, so HP now stands
    // above TotalHP. The side mounts are empty, so the call for the left adds nothing.
    EXPECT_FLOAT_EQ(mHost->HP, total + worth('F', 1, 2) - worth('F', 1, 1));
    EXPECT_EQ(mHost->TotalHP, total);
}

TEST_F(Damage, AKitCountsUpToWhatTheCarHasOnceFittedAndLevelledWithIt) {
    const HostTemplate& row = *mHost->mHostTemplate;
    const auto raiseTo = [](int slot, int index, int level) {
        if (const StoreTemplate* offer = FindOffer(slot, index))
            while (CarStuffsHelper::GetLevel(*offer) < level) CarStuffsHelper::AddLevel(*offer);
    };
    // Levels only rise, so each weapon's come in order. Store index 99 names no weapon at all.
    const std::pair<CarHost::Kit, int> kits[] = {
        {{0, 0, 0}, 1}, {{1, 3, 1}, 1}, {{1, 3, 1}, 3}, {{2, 99, 2}, 2}, {{0, 4, 0}, 5}, {{2, 4, 2}, 6},
    };
    for (const auto& [kit, level] : kits) {
        for (int slot = 0; slot < std::ssize(kit); ++slot) {
            // The level is raised before the weapon is fitted, so that the car takes it on with
            // the new level.
            raiseTo(slot, kit[slot], level);
            mHost->RefreshWeapon(slot, kit[slot]);
        }
        const Figures counted = CarHost::FiguresOf(row, kit);
        EXPECT_EQ(mHost->Fitted(), kit);
        // The car has been through all the kits before this one, so equal figures also show that
        // nothing of those was left behind.
        EXPECT_FLOAT_EQ(mHost->HP, counted.HP) << kit[0] << kit[1] << kit[2] << " at level " << level;
        EXPECT_FLOAT_EQ(mHost->Power, counted.Power) << kit[0] << kit[1] << kit[2] << " at level " << level;
    }

    const CarHost::Kit kit = mHost->Fitted();
    Shoot(*mHost, 50);
    for (int slot = 0; slot < std::ssize(kit); ++slot) {
        // The level in the store and the one on the car are raised separately. FiguresOf is given
        // only the row and the kit, so the two agree only if both have gone up.
        if (const StoreTemplate* offer = FindOffer(slot, kit[slot])) CarStuffsHelper::AddLevel(*offer);
        mHost->AddSlotLevel(slot);
    }
    const Figures counted = CarHost::FiguresOf(row, kit);
    EXPECT_FLOAT_EQ(mHost->HP, counted.HP - 50) << "a level keeps the damage taken";
    EXPECT_FLOAT_EQ(mHost->Power, counted.Power);
}

}  // namespace
}  // namespace vehicles
