/*
 * Picks a variant for each test, stores it in the prefs and keeps it in a map for this launch. Get
 * reads only the map, so a test must be set in each launch before it is read.
 */
#include "app/services/ab_test_manager.h"

#include <numeric>

#include "app/services/build_settings.h"
#include "app/state/save_now.h"

namespace app {
namespace {

// Takes each weight off the ticket in turn. With weights 1 and 3 the ticket is 0 to 3: 0 gives
// variant 0, and 1 to 3 give variant 1.
int Draw(const std::vector<int>& weights) {
    int ticket = Random::Range(0, std::reduce(weights.begin(), weights.end()));
    for (int variant = 0; variant < std::ssize(weights); ++variant) {
        if (ticket < weights[variant]) return variant;
        ticket -= weights[variant];
    }
    return 0;
}

}  // namespace

std::string ABTestManager::autoName() {
    return "v" + BuildSettings::Get().version;
}

void ABTestManager::SetWithWeights(const std::string& name, const std::vector<int>& weights) {
    const std::string key = fmt::format("abtest_{0}", name);
    int variant = PrefsStore::GetInt(key, -1);
    // Covers both no stored value, read as -1, and a stored variant beyond a list that has since
    // become shorter.
    if (variant < 0 || variant >= std::ssize(weights)) {
        variant = Draw(weights);
        SaveNow(key, variant);
    }
    Fixed(name, variant);
}

int ABTestManager::Get(const std::string& name) {
    const auto found = functions->find(name);
    if (found == functions->end()) throw Error("the A/B test \"{}\" was never set", name);
    return found->second;
}

std::string ABTestManager::abtValue() {
    return fmt::format("{0}.{1}", autoName(), Get());
}

std::string ABTestManager::ToString() {
    std::vector<std::string> entries;
    for (const auto& [name, variant] : *functions) entries.push_back(fmt::format("{0}-{1}", name, variant));
    return Join(entries, ",");
}

void ABTestManager::Log(std::string_view text) {
    engine::Log::Info("<color=#FFFF00>{0}</color>", text);
}

}  // namespace app
