#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/ref.h"

namespace engine {

/// A function with an owner: `Callback<>{*this, [this] { Close(); }}`. Calling it does nothing when it is empty or its
/// owner is gone, and an error in it is logged and ends only the callback.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(Owner owner, std::function<void(Args...)> function) : mOwner(owner), mFunction(std::move(function)) {}

    explicit operator bool() const { return mOwner && mFunction; }
    Owner GetOwner() const { return mOwner; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = mFunction;  // It may assign to the very callback that holds it.
        Guard("callback", [&] { function(std::forward<Args>(args)...); });
    }

private:
    Owner mOwner;
    std::function<void(Args...)> mFunction;
};

/// Names one handler of an event.
enum class HandlerId : uint32_t {};

/// Handlers run in the order they were added, over a copy of the list, each as a `Callback`.
template <class... Args>
class Event {
public:
    HandlerId Add(Owner owner, std::function<void(Args...)> handler) { return Add({owner, std::move(handler)}); }
    HandlerId Add(Callback<Args...> handler) {
        std::erase_if(mHandlers, [](const Handler& old) { return !old.callback; });
        return mHandlers.emplace_back(HandlerId{++mLastId}, std::move(handler)).id;
    }
    void Remove(HandlerId id) {
        std::erase_if(mHandlers, [&](const Handler& handler) { return handler.id == id; });
    }
    void RemoveAllOf(Owner owner) {
        std::erase_if(mHandlers, [&](const Handler& handler) { return handler.callback.GetOwner() == owner; });
    }
    void Clear() { mHandlers.clear(); }
    bool Empty() const {
        return std::ranges::none_of(mHandlers, [](const Handler& handler) { return bool(handler.callback); });
    }

    void operator()(Args... args) const {
        for (const Handler& handler : std::vector(mHandlers)) handler.callback(args...);
    }

private:
    struct Handler {
        HandlerId id;
        Callback<Args...> callback;
    };
    std::vector<Handler> mHandlers;
    uint32_t mLastId = 0;
};

}  // namespace engine
