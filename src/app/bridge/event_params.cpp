/*
 * Keeps event parameters as a short list searched from the front, which preserves their order.
 */
#include "app/bridge/event_params.h"

#include "app/app.h"

namespace app {

std::string EventValue::Text() const {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, mValue);
}

// Setting a parameter later ends this state, since IsNone also wants the list empty.
EventParams EventParams::None() {
    EventParams none;
    none.mAbsent = true;
    return none;
}

// With way=ads count=3, setting "way" to "coins" gives way=coins count=3.
void EventParams::Set(std::string_view key, EventValue value) {
    const auto found = std::ranges::find(mPairs, key, &Pair::key);
    if (found != mPairs.end())
        found->value = std::move(value);
    else
        mPairs.push_back({std::string(key), std::move(value)});
}

// Points into the list, so adding a key may leave the pointer dangling.
const EventValue* EventParams::Find(std::string_view key) const {
    const auto found = std::ranges::find(mPairs, key, &Pair::key);
    return found != mPairs.end() ? &found->value : nullptr;
}

std::string EventParams::Text() const {
    std::vector<std::string> pairs;
    pairs.reserve(mPairs.size());
    for (const auto& [key, value] : mPairs) pairs.push_back(key + "=" + value.Text());
    return Join(pairs, " ");
}

}  // namespace app
