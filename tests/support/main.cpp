#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (std::getenv("WRECKLANE_VERBOSE") == nullptr) engine::Log::SetLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
