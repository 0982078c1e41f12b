#include "engine/base/service.h"

#include <vector>

namespace engine::detail {
namespace {

struct OwnedService {
    std::shared_ptr<void> service;
    void (*forget)();
};

std::vector<OwnedService>& Services() {
    static std::vector<OwnedService> services;
    return services;
}

}  // namespace

void OwnService(std::shared_ptr<void> service, void (*forget)()) {
    Services().push_back({std::move(service), forget});
}

void DestroyServices() {
    // A destructor may call on another service, and so bring it back; that one then goes next.
    while (!Services().empty()) {
        OwnedService last = std::move(Services().back());
        Services().pop_back();
        last.service.reset();
        last.forget();
    }
    ++sEngineEpoch;
}

}  // namespace engine::detail
