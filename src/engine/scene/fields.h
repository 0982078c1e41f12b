#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/json.h"
#include "engine/scene/node.h"

namespace engine {

/// What the fields of one component or file are read against.
struct FieldContext {
    std::function<std::string()> where;  ///< file and node, for errors
    Node* self = nullptr;
    Node* scope = nullptr;  ///< where paths start
    /// While cloning, references travel as indexes into this list.
    std::vector<Referable*>* references = nullptr;
};

/// One value on its way out of a document, or, when a component is cloned, into one.
/// A type of your own takes part by a `Describe(Fields&)` member, or by an overload of `Transfer` in its namespace.
class Field {
public:
    Field(const Json& source, const FieldContext& context) : mSource(&source), mContext(&context) {}
    Field(Json* target, const FieldContext& context) : mTarget(target), mContext(&context) {}

    bool Reading() const { return mSource != nullptr; }
    /// Raises an error that names the file, the node and this field.
    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Source() const { return *mSource; }
    Json& Target() const { return *mTarget; }
    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;

    /// When reading, nothing if the key is absent.
    std::optional<Field> Member(std::string_view key) const;
    Field Element(size_t index) const;
    /// Reading, the length of the list; writing, makes a list and returns `size`.
    size_t ListSize(size_t size) const;
    /// Reading, the keys of the object; writing, makes an object.
    std::vector<std::string_view> Keys() const;

    /// `pick` chooses the object on the node that a path leads to.
    Referable* Reference(Referable* current, Referable* (*pick)(Node&)) const;
    size_t Choice(size_t current, std::span<const std::string_view> names) const;

private:
    std::string Trail() const;

    const Json* mSource = nullptr;
    Json* mTarget = nullptr;
    const FieldContext* mContext;
    const Field* mOuter = nullptr;
    std::string_view mKey;
    size_t mIndex = 0;
};

/// The named fields of a component or a struct: `fields("speed", mSpeed)`. An absent field keeps its value.
class Fields {
public:
    explicit Fields(const Field& object) : mObject(object), mUnread(object.Keys()) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        std::erase(mUnread, name);
        if (const auto member = mObject.Member(name)) Transfer(*member, value);
    }
    bool Reading() const { return mObject.Reading(); }
    /// Rejects a value that was read but makes no sense.
    void Require(bool condition, std::string_view problem) const {
        if (!condition && Reading()) mObject.Fail(problem);
    }
    /// Raises an error for a key that nothing asked for.
    void RejectUnknown() const;

private:
    const Field& mObject;
    std::vector<std::string_view> mUnread;
};

void Transfer(const Field& field, bool& value);
void Transfer(const Field& field, int& value);
void Transfer(const Field& field, float& value);
void Transfer(const Field& field, std::string& value);
void Transfer(const Field& field, Vec2& value);
void Transfer(const Field& field, Vec3& value);
void Transfer(const Field& field, Vec4& value);
void Transfer(const Field& field, Quat& value);
void Transfer(const Field& field, Color& value);

template <class T>
    requires requires(T& value, Fields& fields) { value.Describe(fields); }
void Transfer(const Field& field, T& value) {
    Fields fields(field);
    value.Describe(fields);
    fields.RejectUnknown();
}

template <class... Names>
constexpr auto NameList(Names... names) {
    return std::array<std::string_view, sizeof...(Names)>{names...};
}
/// An enumeration that counts from 0 is written by name, given this beside it:
/// `constexpr auto EnumNames(Blend) { return NameList("Opaque", "Alpha"); }`
template <class T>
    requires std::is_enum_v<T>
void Transfer(const Field& field, T& value) {
    value = static_cast<T>(field.Choice(static_cast<size_t>(value), EnumNames(T{})));
}

template <class T>
void Transfer(const Field& field, Ref<T>& value) {
    const auto pick = [](Node& node) -> Referable* {
        if constexpr (std::is_same_v<T, Node>)
            return &node;
        else
            return node.Get<T>().Get();
    };
    value = static_cast<T*>(field.Reference(value.Get(), pick));
}

template <class T>
void Transfer(const Field& field, std::vector<T>& values) {
    const size_t size = field.ListSize(values.size());
    if (field.Reading()) values = std::vector<T>(size);
    for (size_t i = 0; i < size; ++i) Transfer(field.Element(i), values[i]);
}

template <class T, size_t N>
void Transfer(const Field& field, std::array<T, N>& values) {
    if (field.ListSize(N) != N) field.Fail(fmt::format("expected a list of {}", N));
    for (size_t i = 0; i < N; ++i) Transfer(field.Element(i), values[i]);
}

template <class T, class Less>
void Transfer(const Field& field, std::map<std::string, T, Less>& values) {
    for (const std::string_view key : field.Keys()) values.try_emplace(std::string(key));
    for (auto& [key, value] : values)
        if (const auto member = field.Member(key)) Transfer(*member, value);
}

template <class T>
void Transfer(const Field& field, std::optional<T>& value) {
    if (field.Reading()) value = field.IsNull() ? std::nullopt : std::optional<T>(value.value_or(T{}));
    if (value) Transfer(field, *value);
}

void ReadResourceWith(std::string_view path, const std::function<void(const Field&)>& read);
/// Fills a value from a JSON resource of its own, such as a clip or a settings file.
template <class T>
void ReadResource(std::string_view path, T& value) {
    ReadResourceWith(path, [&](const Field& field) { Transfer(field, value); });
}

}  // namespace engine
