/*
 * Holds the values of all callers in one shared JSON object, which setters change in place through
 * Root while getters take a copy of one value through Stored and test its JSON type before
 * converting it.
 */
#include "core/util/vexa_prefs.h"

#include <nlohmann/json.hpp>

namespace core {
namespace {

Global<Json> sJsonRoot;

Json& Root() {
    // A null root becomes an object first, because the library's value() and contains-then-index
    // use below need one.
    if (sJsonRoot->is_null()) sJsonRoot = Json::object();
    return *sJsonRoot;
}

Json Stored(const std::string& key) {
    // A missing key comes back as null, just like a deleted one, so it fails the getters' type
    // tests and leads to the fallback.
    return Root().value(key, Json());
}

}  // namespace

float VexaPrefs::GetFloat(const std::string& key, float fallback) {
    const Json value = Stored(key);
    // Integers do not pass this test: after SetInt(key, 3), GetFloat answers the fallback.
    return value.is_number_float() ? value.get<float>() : fallback;
}

int VexaPrefs::GetInt(const std::string& key, int fallback) {
    const Json value = Stored(key);
    return value.is_number_integer() ? ToInt(value.get<double>()) : fallback;
}

std::string VexaPrefs::GetString(const std::string& key, const std::string& fallback) {
    const Json value = Stored(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void VexaPrefs::SetFloat(const std::string& key, float value) {
    Root()[key] = value;
}

void VexaPrefs::SetInt(const std::string& key, int value) {
    Root()[key] = value;
}

void VexaPrefs::SetString(const std::string& key, const std::string& value) {
    Root()[key] = value;
}

void VexaPrefs::DeleteKey(const std::string& key) {
    // Indexing a missing key would insert it, so the test keeps a deletion from adding an entry.
    if (Root().contains(key)) Root()[key] = nullptr;
}

void VexaPrefs::Clear() {
    Root().clear();
}

std::string VexaPrefs::ToJson() {
    return Root().dump();
}

void VexaPrefs::Serialize(const std::string& text) {
    Serialize(ParseJson(text, "VexaPrefs"));
}

void VexaPrefs::Serialize(const Json& root) {
    if (!root.is_object()) throw Error("VexaPrefs: expected a JSON object");
    sJsonRoot = root;
}

}  // namespace core
