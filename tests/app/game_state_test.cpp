#include "support/app_test.h"

namespace app {
TEST_F(AppTest, Starts) {
    AddBattleScene();
    EXPECT_EQ(Game().CurrentLevel, 1);
}
}  // namespace app
