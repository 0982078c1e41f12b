#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (std::getenv("WRECKLANE_VERBOSE") == nullptr) engine::Log::SetLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}

#if __has_feature(address_sanitizer)
// Graphics drivers keep a few blocks in their globals. Unloading a driver would make those look like leaks of ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
