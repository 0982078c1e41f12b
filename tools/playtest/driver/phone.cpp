#include "playtest/driver/phone.h"

#include "playtest/phone/java_machine.h"

namespace playtest {
namespace {

constexpr std::string_view kShow = "callback_didShowAdWithTag", kClose = "callback_didHideAdWithTag";
constexpr std::string_view kReward = "callback_didCompleteAdWithTag", kMiss = "callback_didFailToCompleteAdWithTag";
constexpr std::string_view kQuestions[] = {"IsIncentivizedAdAvailableForTag", "IsInterstitialAdAvailableForTag",
                                           "IsNativeAdReady"};

/// Raises an error unless a stand-in class has the method.
std::string_view Known(std::string_view method) {
    // The binary search needs Methods() to come sorted; in an unsorted list, a method that exists
    // could be refused.
    if (!std::ranges::binary_search(Phone::Methods(), method))
        throw Error("neither stand-in class has a method \"{}\"", method);
    return method;
}

}  // namespace

Phone::Phone(uint64_t seed) {
    StandIn().Call("Reset");
    StandIn().Call("SetChance", {static_cast<int64_t>(seed)});
    SetAds(Ads::Rewarded, 0);
}

void Phone::SetAds(Ads mode, float seconds) {
    mAds = mode;
    mSeconds = seconds;
    // Fault leaves these questions answering as under Rewarded; it is the later call to show the
    // advert that throws.
    const std::string_view available = mode == Ads::None ? "no" : mode == Ads::Draw ? "draw" : "";
    for (const std::string_view question : kQuestions) Answer(question, available);
    Answer("ShowIncentivizedAdForTag", mode == Ads::Fault ? "throw" : "");
}

void Phone::Frame() {
    const double now = Time::RealNow();
    for (const std::string& shown : Split(StandIn().CallString("TakeShows"), "\n")) {
        if (shown.empty()) continue;
        // With 2 seconds, an advert collected at 10 queues its show for 10, then its result and
        // close for 12, in that order. One collected at 11 queues behind them, so its show waits
        // until 12 as well.
        mOutbox.push_back({now, std::string(kShow)});
        // With 0 seconds this equals now, so the whole sequence can leave in this same frame.
        const double end = now + mSeconds;
        if (shown == "rewarded") mOutbox.push_back({end, std::string(mAds == Ads::Interrupted ? kMiss : kReward)});
        mOutbox.push_back({end, std::string(kClose)});
    }
    // In order: a message that is not yet due holds back those after it.
    size_t sent = 0;
    for (; sent < mOutbox.size() && mOutbox[sent].due <= now; ++sent)
        StandIn().Call("Send", {mOutbox[sent].name, "tag"});
    mOutbox.erase(mOutbox.begin(), mOutbox.begin() + static_cast<std::ptrdiff_t>(sent));
}

void Phone::Fault(const std::vector<std::string>& methods) {
    if (methods.empty()) return StandIn().Call("Fault", {""});
    // Two loops, as checking while planting would leave the names before a bad one planted.
    for (const std::string& method : methods) Known(method);
    for (const std::string& method : methods) StandIn().Call("Fault", {method});
}

void Phone::FaultNext(std::string_view method, int calls) {
    StandIn().Call("FaultNext", {Known(method), calls});
}

std::map<std::string, int> Phone::FaultsAhead() {
    std::map<std::string, int> ahead;
    for (const std::string& line : Split(StandIn().CallString("FaultsAhead"), "\n")) {
        const std::vector<std::string> fields = Split(line, "\t");
        // Skips anything that is not a method and a count, such as the blank line of an empty
        // list.
        if (fields.size() == 2) ahead[fields[0]] = ParseInt(fields[1]);
    }
    return ahead;
}

void Phone::Heal() {
    StandIn().Call("Heal");
}

void Phone::Answer(std::string_view method, std::string_view text) {
    StandIn().Call("SetAnswer", {Known(method), text});
}

const std::vector<std::string>& Phone::Methods() {
    static const std::vector<std::string> methods = Split(StandIn().CallString("Methods"), "\n");
    return methods;
}

std::vector<std::string> Phone::TakeCalls() {
    std::vector<std::string> calls = Split(StandIn().CallString("TakeCalls"), "\n");
    std::erase(calls, "");
    return calls;
}

std::map<std::string, Phone::Tally> Phone::TakeTally() {
    std::map<std::string, Tally> tally;
    for (const std::string& line : Split(StandIn().CallString("TakeTally"), "\n")) {
        const std::vector<std::string> fields = Split(line, "\t");
        if (fields.size() != 3) continue;
        tally[fields[0]] = {ParseInt(fields[1]), ParseInt(fields[2])};
    }
    return tally;
}

std::vector<AnalyticsEvent> Phone::TakeEvents() {
    std::vector<AnalyticsEvent> events;
    for (const std::string& line : Split(StandIn().CallString("TakeEvents"), "\n")) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        AnalyticsEvent& event = events.emplace_back(AnalyticsEvent{line.substr(0, tab), {}});
        const std::vector<std::string> parts = Split(std::string_view(line).substr(tab + 1), kBridgeSeparator);
        // Keys and values alternate; a last key without a value is dropped.
        for (size_t key = 0; key + 1 < parts.size(); key += 2) {
            const std::optional<int> number = TryParseInt(parts[key + 1]);
            // Only text that prints back unchanged becomes a number: "7" does, while "07" stays
            // text and keeps its zero.
            const bool whole = number && std::to_string(*number) == parts[key + 1];
            event.params.Set(parts[key], whole ? EventValue(*number) : EventValue(parts[key + 1]));
        }
    }
    return events;
}

}  // namespace playtest
