#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {
namespace detail {

template <class T>
inline T* sService = nullptr;
inline uint32_t sEngineEpoch = 0;

void OwnService(std::shared_ptr<void> service, void (*forget)());
void DestroyServices();

}  // namespace detail

/// The running engine's one `T`: made on first use, and destroyed with the engine, the last made first.
/// Its constructor must not ask for the same service.
template <class T>
T& Service() {
    if (detail::sService<T> == nullptr) [[unlikely]] {
        auto made = std::make_shared<T>();
        detail::sService<T> = made.get();
        detail::OwnService(std::move(made), [] { detail::sService<T> = nullptr; });
    }
    return *detail::sService<T>;
}

/// The service if something has asked for it already.
template <class T>
T* ExistingService() {
    return detail::sService<T>;
}

/// A static variable that is back at its first value in each new engine, as it would be in a new process.
template <class T>
class Global {
public:
    Global() = default;
    explicit Global(T initial) : mInitial(initial), mValue(std::move(initial)) {}
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    Global& operator=(T value) {
        **this = std::move(value);
        return *this;
    }
    T& operator*() {
        if (std::exchange(mEpoch, detail::sEngineEpoch) != detail::sEngineEpoch) mValue = mInitial;
        return mValue;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }

private:
    T mInitial{};
    T mValue{};
    uint32_t mEpoch = 0;
};

}  // namespace engine
