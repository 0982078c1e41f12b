/*
 * Packs event parameters into the one text that Java receives, and unpacks Java's advert
 * configuration into a map. Both sit outside the class template because they do not depend on its
 * base.
 */
#include "app/bridge/vexa_application_android_imp.h"

namespace app {

// The header declares this instantiation extern, so its members are emitted here.
template class VexaApplicationAndroidOn<VexaApplication>;

namespace android {

std::string AnalyticsText(const EventParams& parameters) {
    std::vector<std::string> parts;
    for (const auto& [key, value] : parameters) parts.insert(parts.end(), {key, value.Text()});
    return Join(parts, kBridgeSeparator);
}

std::map<std::string, std::string> ReadAdConfig(std::string_view answer) {
    try {
        const Json members = ParseJson(answer, "the advert configuration");
        if (!members.is_object()) return {};
        std::map<std::string, std::string> config;
        // A value that is not a string is kept as its JSON text: 3 becomes "3" and true becomes
        // "true".
        for (const auto& [name, value] : members.items())
            config[name] = value.is_string() ? value.get<std::string>() : value.dump();
        return config;
    } catch (const Error&) {
        return {};
    }
}

void NotImplemented(std::string_view operation) {
    throw Error("{} is not implemented on Android", operation);
}

}  // namespace android
}  // namespace app
