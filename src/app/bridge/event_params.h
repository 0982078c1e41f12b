#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

/// A value of an analytics event. Pass an enumeration member by its name.
class EventValue {
public:
    using Held = std::variant<int, float, std::string>;

    EventValue(int value) : mValue(value) {}
    EventValue(float value) : mValue(value) {}
    EventValue(std::string value) : mValue(std::move(value)) {}
    EventValue(std::string_view value) : mValue(std::string(value)) {}
    EventValue(const char* value) : mValue(value) {}

    const Held& Value() const { return mValue; }
    /// As the native layer gets it.
    std::string Text() const;
    bool operator==(const EventValue&) const = default;

private:
    Held mValue;
};

/// The parameters of an analytics event, in the order in which they were first set: `{{"way", "ads"}, {"count", 3}}`.
class EventParams {
public:
    struct Pair {
        std::string key;
        EventValue value;
    };

    EventParams() = default;
    EventParams(std::initializer_list<Pair> pairs) : mPairs(pairs) {}
    /// No parameters at all, which the native layer tells from an empty list.
    static EventParams None();
    bool IsNone() const { return mAbsent && mPairs.empty(); }

    /// A key that is there already keeps its place.
    void Set(std::string_view key, EventValue value);
    /// Null when it is absent.
    const EventValue* Find(std::string_view key) const;
    /// "key=value key=value", for the log.
    std::string Text() const;

    auto begin() const { return mPairs.begin(); }
    auto end() const { return mPairs.end(); }

private:
    std::vector<Pair> mPairs;
    bool mAbsent = false;
};

}  // namespace app
