/*
 * Walks through the garage by touch. The first test relaunches the game for each pairing of
 * language and screen shape, and after each tap it looks the canvas over for text faults. The
 * second sets IsFreeAll, drags each card to the middle of the screen and expects its weapon on the
 * car shown, car after car.
 */
#include "engine/ui/pointer.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text_check.h"
#include "garage/garage_test.h"

namespace playtest {
namespace {

class GarageScreens : public GarageTest {
protected:
    /// Taps it where a finger would, and then reads the screen.
    void TapAndRead(const std::string& path) {
        const Node& target = mGame->Until(path, 0);
        // Anything lying over the middle of the target would be hit in its place, so the hit must
        // be the target or a node inside it.
        const Ref<Node> hit = HitTest(ScreenRect(target).value().Center());
        EXPECT_TRUE(hit && hit->IsWithin(target)) << path << " is out of reach";
        Page(path);
        EXPECT_THAT(FindTextFaults(*FindNode("Canvas")), IsEmpty()) << "after " << path;
    }
};

TEST_F(GarageScreens, EveryPageAndEveryCarReadsInEveryLanguageAndShape) {
    OnSale(false);
    OnSale(true);
    OpenCar(1);
    // OpenCar passes over cars that are open already, so this call opens a further one.
    OpenCar(2);
    CarUnlockHelper::SetAdsCount(1);
    Game().SetCashCount(0);
    Game().SetDiamondCount(999'990);
    const std::array<Vec2i, 3> shapes{{{768, 1024}, {540, 960}, {540, 1260}}};
    for (const char* language : {"English", "Chinese", "ChineseTraditional", "Japanese", "Korean"})
        for (const Vec2i shape : shapes) {
            SCOPED_TRACE(fmt::format("{} {}x{}", language, shape.x, shape.y));
            mOptions.language = language;
            mOptions.size = shape;
            mOptions.fps = 20;
            Relaunch();
            mGame->Boot();
            Visit();
            for (const char* path : {"TBtn", "WT3/Bg", "FRBtn", "WFR4/Bg", "LRBtn", "WLR1/Bg"}) TapAndRead(path);
            while (IsShown("RightArrow")) TapAndRead("RightArrow");
        }
}

TEST_F(GarageScreens, EveryWeaponCanBeDraggedIntoViewAndShowsItselfOffOnEveryCar) {
    Game().IsFreeAll = true;
    Visit();
    for (int car = 1; car <= GlobalTemplate::Int("CarCount"); ++car) {
        if (car > 1) Page("RightArrow");
        for (const auto& [code, zone] :
             {std::pair<std::string, const char*>{"FR", "Rear"}, {"LR", "Left"}, {"T", "Top"}}) {
            Tap(code + "Btn");
            for (const StoreTemplate* offer : OffersOf("W" + code)) {
                const Vec2 card = ScreenRect(*FindNode(offer->key + "/Bg")).value().Center();
                const Vec2 middle{mOptions.size.x / 2, card.y};
                const float side = card.x > middle.x ? 1 : -1;
                mGame->Down(middle);
                mGame->Move(middle - Vec2(20 * side, 0));
                // On a screen 540 wide with a card at 700, the finger goes down at 270, moves to
                // 250 and then to -180. That last stretch of 430 is the card's distance from the
                // middle. Repeating the point brings the finger to rest before it lifts.
                for (int hold = 0; hold < 20; ++hold) mGame->Move(2.f * middle - card - Vec2(20 * side, 0));
                mGame->Up();
                mGame->Wait(0.5f);
                Tap(offer->key + "/Bg");
                EXPECT_EQ(Mounted(zone), offer->Weapon->key + " 1") << "car " << car;
            }
        }
        mGame->Wait(3);
        EXPECT_EQ(ShownCar().HP, ShownCar().TotalHP) << "no show hurts the car";
        EXPECT_LT(Length(ShownCar().Position()), 0.1f);
    }
}

}  // namespace
}  // namespace playtest
