/*
 * Moves values between C++ objects and Json, with the same Transfer functions for both directions:
 * a Field with a source reads, one with a target writes. Compound types split into members and
 * elements until a plain value is left. Each inner Field points to its outer one, which must
 * outlive it, so that an error can name the whole trail. References travel as node paths in
 * documents and as list indexes while cloning.
 */
#include "engine/scene/fields.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

// The kind is tested before the value is taken, so a mismatch is reported with the field's trail
// instead of as an error from the Json library.
template <class T>
void TransferPlain(const Field& field, T& value, bool (Json::*isKind)() const noexcept, std::string_view expected) {
    if (!field.Reading())
        field.Target() = value;
    else if ((field.Source().*isKind)())
        value = field.Source().get<T>();
    else
        field.Fail(fmt::format("expected {}", expected));
}

template <int N>
void TransferVector(const Field& field, glm::vec<N, float>& vector) {
    // Writing, ListSize returns N itself, so this can fail only when reading.
    if (field.ListSize(N) != N) field.Fail(fmt::format("expected {} numbers", N));
    for (int i = 0; i < N; ++i) Transfer(field.Element(static_cast<size_t>(i)), vector[i]);
}

// With scope as the default start, "Icon/Label" is searched below scope and "./Icon/Label" below
// self. Without a self, as in a resource file, no path resolves.
Ref<Node> Resolve(std::string_view path, const FieldContext& context) {
    if (context.self == nullptr) return nullptr;
    if (path == "/") return context.scope;
    if (path == ".") return context.self;
    if (path == "..") return context.self->Parent();
    if (path.starts_with("./")) return context.self->FindPath(path.substr(2));
    return context.scope->FindPath(path);
}

}  // namespace

void Field::Fail(std::string_view problem) const {
    const std::string trail = Trail();
    throw Error("{}{}: {}", mContext->where(), trail.empty() ? "" : fmt::format(", field \"{}\"", trail), problem);
}

// Builds the trail from the outermost field inwards: member "items", its element 2 and that
// element's member "name" give "items[2].name". The root adds nothing, and an empty key marks an
// element.
std::string Field::Trail() const {
    if (mOuter == nullptr) return "";
    const std::string outer = mOuter->Trail();
    if (mKey.empty()) return fmt::format("{}[{}]", outer, mIndex);
    return fmt::format("{}{}{}", outer, outer.empty() ? "" : ".", mKey);
}

bool Field::IsNull() const {
    return Reading() && mSource->is_null();
}

bool Field::IsText() const {
    return Reading() && mSource->is_string();
}

bool Field::IsNumber() const {
    return Reading() && mSource->is_number();
}

std::optional<Field> Field::Member(std::string_view key) const {
    Field member = *this;
    member.mOuter = this;
    member.mKey = key;
    if (!Reading()) {
        member.mTarget = &(*mTarget)[std::string(key)];
        return member;
    }
    if (!mSource->is_object()) Fail("expected an object");
    for (const auto& [name, value] : mSource->get_ref<const Json::object_t&>()) {
        if (name != key) continue;
        member.mSource = &value;
        return member;
    }
    // An absent key is no error: Fields then leaves the value as it was.
    return std::nullopt;
}

Field Field::Element(size_t index) const {
    // Built anew rather than copied from this field, because a key carried over would make Trail
    // print it in place of the index. Writing past the end grows the array and may move earlier
    // elements, so finish with one element before asking for the next.
    Field element = Reading() ? Field((*mSource)[index], *mContext) : Field(&(*mTarget)[index], *mContext);
    element.mOuter = this;
    element.mIndex = index;
    return element;
}

size_t Field::ListSize(size_t size) const {
    // Starting from an empty array makes a list without elements come out as a list, not as null,
    // which the reading side would refuse.
    if (!Reading()) {
        *mTarget = Json::array();
        return size;
    }
    if (!mSource->is_array()) Fail("expected a list");
    return mSource->size();
}

std::vector<std::string_view> Field::Keys() const {
    std::vector<std::string_view> keys;
    if (!Reading()) {
        *mTarget = Json::object();
        return keys;
    }
    if (!mSource->is_object()) Fail("expected an object");
    keys.reserve(mSource->size());
    // The views point into the document's own keys, so they hold only while it exists unchanged.
    for (const auto& [key, value] : mSource->get_ref<const Json::object_t&>()) keys.emplace_back(key);
    return keys;
}

// Writing appends the object, null included, and stores its position: the third reference stores
// 2. Reading with the same list takes entry 2, which may have been replaced in between. Without a
// list the value is null or a path.
Referable* Field::Reference(Referable* current, Referable* (*pick)(Node&)) const {
    if (!Reading()) {
        *mTarget = mContext->references->size();
        return mContext->references->emplace_back(current);
    }
    if (mContext->references != nullptr) return mContext->references->at(mSource->get<size_t>());
    if (IsNull()) return nullptr;
    std::string path;
    Transfer(*this, path);
    const Ref<Node> node = Resolve(path, *mContext);
    if (!node) Fail(fmt::format("there is no node \"{}\"", path));
    Referable* picked = pick(*node);
    if (picked == nullptr) Fail(fmt::format("\"{}\" lacks the component that this field needs", path));
    return picked;
}

// Writing, `current` must be a valid index into `names`. Reading, the result is the position of
// the name: with "Opaque" and "Alpha", "Alpha" gives 1.
size_t Field::Choice(size_t current, std::span<const std::string_view> names) const {
    std::string name(Reading() ? "" : names[current]);
    Transfer(*this, name);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Fail(fmt::format("expected one of {}", Join({names.begin(), names.end()}, ", ")));
    return static_cast<size_t>(found - names.begin());
}

void Fields::RejectUnknown() const {
    // Writing, Keys returns nothing, so this can fail only when reading. The first key left over
    // is named in the error.
    if (!mUnread.empty()) mObject.Member(mUnread.front())->Fail("there is no such field");
}

void Transfer(const Field& field, bool& value) {
    TransferPlain(field, value, &Json::is_boolean, "true or false");
}

void Transfer(const Field& field, int& value) {
    // Reading goes through a double so that a number beyond int is noticed: 3000000000 differs
    // from whatever int comes back. Writing stores the int itself, because a double would fail the
    // whole-number test when a clone reads it.
    double wide = value;
    if (field.Reading())
        TransferPlain(field, wide, &Json::is_number_integer, "a whole number");
    else
        field.Target() = value;
    value = ToInt(wide);
    if (value != wide) field.Fail("the number is too large");
}

void Transfer(const Field& field, float& value) {
    // A number such as 1e39 fits a double but becomes infinite as a float, which is why the source
    // is compared too.
    TransferPlain(field, value, &Json::is_number, "a number");
    // A clone may carry an infinite default; a file cannot hold one, except by overflow.
    if (field.Reading() && std::isinf(value) && !std::isinf(field.Source().get<double>()))
        field.Fail("the number is too large");
}

void Transfer(const Field& field, std::string& value) {
    TransferPlain(field, value, &Json::is_string, "a text");
}

void Transfer(const Field& field, Vec2& value) {
    TransferVector(field, value);
}

void Transfer(const Field& field, Vec3& value) {
    TransferVector(field, value);
}

void Transfer(const Field& field, Vec4& value) {
    TransferVector(field, value);
}

void Transfer(const Field& field, Quat& value) {
    // Rotations are stored as three Euler angles in degrees, not as four quaternion parts.
    Vec3 degrees = field.Reading() ? kZero : ToEuler(value);
    Transfer(field, degrees);
    if (field.Reading()) value = Euler(degrees);
}

void Transfer(const Field& field, Color& value) {
    if (field.IsText()) {
        const auto parsed = Color::Parse(field.Source().get_ref<const std::string&>());
        if (!parsed) field.Fail("expected a colour such as \"#ff8800\"");
        value = *parsed;
        return;
    }
    const size_t size = field.ListSize(4);
    if (size != 3 && size != 4) field.Fail("expected 3 or 4 numbers");
    // Three numbers mean opaque, whatever alpha the value had before: [1, 0.5, 0] ends with alpha
    // 1.
    if (size == 3) value.a = 1;
    const std::array channels{&value.r, &value.g, &value.b, &value.a};
    for (size_t i = 0; i < size; ++i) Transfer(field.Element(i), *channels[i]);
}

void ReadResourceWith(std::string_view path, const std::function<void(const Field&)>& read) {
    // With neither self nor scope, a reference in such a file can only be null. The Field points
    // to this local context, so `read` must not keep it.
    const FieldContext context{.where = [path] { return fmt::format("{}.json", path); }};
    read(Field(*Resources::LoadJson(path), context));
}

}  // namespace engine
