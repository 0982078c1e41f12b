/*
 * Turns lines of text into calls on the driver and gives one JSON object back for each command.
 * RunShell reads the lines and hands them to Execute, which takes the first word as the name,
 * looks it up in kCommands and calls the function found there. That function gets a Call: the
 * driver, the arguments not read yet, and the answer it may add to. A command fails by throwing,
 * and Execute turns the exception into an answer, so the shell goes on with the next line.
 */
#include "playtest/driver/shell.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/services/build_settings.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text_check.h"
#include "playtest/driver/bot/bot.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/game_state.h"
#include "playtest/driver/node_query.h"

namespace playtest {
namespace {

/// What follows a command's name. Names of nodes and files may hold blanks, so they take the rest of the line.
class Arguments {
public:
    // Only views into the line are kept, so the line has to outlive the object and every word
    // taken from it.
    explicit Arguments(std::string_view line) : mRest(Trim(line)) {}

    // Cuts the next word off the front: "tap Play Button" gives "tap" and leaves "Play Button".
    // What is left is trimmed again, so an empty mRest means that no argument follows.
    std::string_view Word() {
        const std::string_view rest = Rest();
        const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
        mRest = Trim(rest.substr(word.size()));
        return word;
    }
    std::string_view Rest() {
        // Word, Seconds, Point and Choice all come through here, so each of them reports a missing
        // argument by this throw.
        if (mRest.empty()) throw Error("an argument is missing");
        return std::exchange(mRest, {});
    }
    // The braces matter: they fix the order of the two calls from left to right, so x is read
    // before y.
    Vec2 Point() { return {ParseFloat(Word()), ParseFloat(Word())}; }
    float Seconds() {
        const float seconds = ParseFloat(Word());
        if (seconds < 0) throw Error("{} is no length of time", seconds);
        return seconds;
    }
    float SecondsOr(float fallback) { return mRest.empty() ? fallback : Seconds(); }
    bool Empty() const { return mRest.empty(); }
    /// Takes a number off the end, if there is one after something else.
    float LastSecondsOr(float fallback) {
        // "Play Button 5" gives 5 and leaves "Play Button". A lone "5" has no blank before it, so
        // it stays as the name and the fallback is returned.
        const size_t blank = mRest.find_last_of(kBlanks);
        if (blank == std::string_view::npos || !TryParseFloat(mRest.substr(blank))) return fallback;
        // The exchange shortens mRest and hands back the old text, whose tail goes through Seconds
        // and so is refused when it is negative.
        return Arguments(std::exchange(mRest, Trim(mRest.substr(0, blank))).substr(blank)).Seconds();
    }
    /// The place of the next word among `names`.
    size_t Choice(std::initializer_list<std::string> names) {
        // Callers use the place as a number, so the order of their names is part of their logic.
        const auto found = std::ranges::find(names, Word());
        if (found == names.end()) throw Error("expected one of: {}", Join(names, ", "));
        return static_cast<size_t>(found - names.begin());
    }

private:
    static constexpr std::string_view kBlanks = " \t";
    std::string_view mRest;
};

struct Call {
    Driver& driver;
    Arguments arguments;
    Json answer;
};

void Set(Call& call) {
    const std::string_view key = call.arguments.Word();
    // The value is JSON, so a text needs its quotes, and it may hold blanks because it takes the
    // rest of the line.
    const std::optional<PrefsValue> value = ToPrefsValue(ParseJson(call.arguments.Rest(), "the value"));
    if (!value) throw Error("the store holds only ints, floats and texts");
    PrefsStore::Set(key, *value);
}

void Get(Call& call) {
    const std::optional<PrefsValue> value = PrefsStore::Find(call.arguments.Rest());
    // An unknown key is no failure: the answer stays ok and has null for the value.
    call.answer["value"] = value ? ToJson(*value) : Json();
}

void Until(Call& call) {
    // The time has to come off the end first, since Rest would take it as part of the condition.
    const float seconds = call.arguments.LastSecondsOr(Driver::kUsualPatience);
    call.driver.Until(call.arguments.Rest(), seconds);
}

void SetAds(Call& call) {
    // The place of the word is cast to the enumerator, so the words must stand in the order of
    // Driver::Ads. Without a number after the mode the delay goes back to 0.
    const auto mode =
        static_cast<Driver::Ads>(call.arguments.Choice({"rewarded", "interrupted", "none", "draw", "fault"}));
    call.driver.SetAds(mode, call.arguments.SecondsOr(0));
}

void Java(Call& call) {
    // Follows the order of the words in the Choice below; a new word needs its enumerator at the
    // same place.
    enum { kFault, kOk, kAnswer, kCalls };
    switch (call.arguments.Choice({"fault", "ok", "answer", "calls"})) {
        case kOk: return call.driver.HealJava();
        case kAnswer: {
            const std::string_view method = call.arguments.Word();
            // A method with nothing after it is answered with an empty text instead of failing for
            // a missing argument.
            return call.driver.AnswerJava(method, call.arguments.Empty() ? "" : call.arguments.Rest());
        }
        case kCalls: call.answer["calls"] = call.driver.TakeJavaCalls(); return;
        default: break;
    }
    // Reached only by "fault". The words that follow are method names, and with none the driver
    // gets an empty list.
    std::vector<std::string> methods;
    while (!call.arguments.Empty()) methods.emplace_back(call.arguments.Word());
    call.driver.FaultJava(methods);
}

void DescribeNode(Call& call) {
    // A path that leads nowhere is still answered with ok: "exists" is false, and the rectangle is
    // null. A script can thus ask whether a node is there.
    const std::string_view path = call.arguments.Rest();
    const Ref<Node> node = FindNode(path);
    const std::optional<std::string> text = TextOf(path);
    const std::optional<Rect> rect = node ? ScreenRect(*node) : std::nullopt;
    call.answer["exists"] = bool(node);
    call.answer["visible"] = IsShown(path);
    call.answer["text"] = text ? Json(*text) : Json();
    call.answer["rect"] =
        rect ? Json{ToJson(rect->min.x), ToJson(rect->min.y), ToJson(rect->size.x), ToJson(rect->size.y)} : Json();
    // "states" is left out altogether for a node without an animator; otherwise it maps the name
    // of each layer to the name of its current state.
    if (const Ref<Animator> animator = node ? node->Get<Animator>() : nullptr) {
        Json states = Json::object();
        for (int layer = 0; layer < animator->LayerCount(); ++layer)
            states[animator->LayerName(layer)] = animator->CurrentState(layer).name;
        call.answer["states"] = states;
    }
}

void Events(Call& call) {
    // Starts as an array, so that a run without events answers [] and not null; the parameters
    // start as an object for the same reason.
    Json events = Json::array();
    for (const AnalyticsEvent& event : call.driver.TakeEvents()) {
        Json params = Json::object();
        for (const auto& [key, value] : event.params) params[key] = ToJson(value.Value());
        events.push_back({{"name", event.name}, {"params", params}});
    }
    call.answer["events"] = events;
    call.answer["sounds"] = call.driver.TakeSounds();
}

void Autoplay(Call& call) {
    const Bot::Outcome outcome = Bot(call.driver).Play(call.arguments.SecondsOr(Bot::kUsualPatience));
    // The result's number serves as the index of its name, so the names must be in the order of
    // the enumerators.
    call.answer["result"] = EnumNames(outcome.result)[static_cast<size_t>(outcome.result)];
    call.answer["seconds"] = ToJson(outcome.seconds);
}

void Platform(Call& call) {
    // The chosen switch is only ever turned on here; the other keeps its value.
    ScriptedApplication::Script& script = ScriptedApplication::GetScript();
    (call.arguments.Choice({"rating", "tracking"}) == 0 ? script.canRate : script.asksForTracking) = true;
}

// The lambdas capture nothing, which lets them turn into the plain function pointers the map
// holds. "focus" and "end" list the word for false first, so place 1 means true.
const std::map<std::string_view, void (*)(Call&)> kCommands{
    {"set", Set},
    {"get", Get},
    {"boot", [](Call& call) { call.driver.Boot(); }},
    {"launch", [](Call& call) { call.driver.Launch(); }},
    {"wait", [](Call& call) { call.driver.Wait(call.arguments.Seconds()); }},
    {"until", Until},
    {"tap", [](Call& call) { call.driver.Tap(call.arguments.Rest()); }},
    {"down", [](Call& call) { call.driver.Down(call.arguments.Point()); }},
    {"move", [](Call& call) { call.driver.Move(call.arguments.Point()); }},
    {"up", [](Call& call) { call.driver.Up(); }},
    {"back", [](Call& call) { call.driver.Back(); }},
    {"focus", [](Call& call) { call.driver.Focus(call.arguments.Choice({"off", "on"}) == 1); }},
    {"ads", SetAds},
    {"java", Java},
    {"platform", Platform},
    {"promotion", [](Call& call) { BuildSettings::Get().promotionUrl = call.arguments.Rest(); }},
    {"node", DescribeNode},
    {"state", [](Call& call) { call.answer.update(GameState()); }},
    {"events", Events},
    {"autoplay", Autoplay},
    {"end", [](Call& call) { EndRun(call.arguments.Choice({"lost", "won"}) == 1); }},
    {"faults", [](Call& call) { call.answer["faults"] = FindTextFaults(Scenes::Root()); }},
    {"shot", [](Call& call) { call.driver.Shot(call.arguments.Rest()); }},
    {"stats", [](Call& call) { call.answer.update(call.driver.TakeStats().Report()); }},
    {"saves", [](Call& call) { call.answer["saves"] = call.driver.Saves(); }},
};

}  // namespace

Json Execute(Driver& driver, std::string_view line) {
    try {
        // The answer begins as a success, and commands only add to it.
        Call call{driver, Arguments(line), {{"ok", true}}};
        const std::string_view name = call.arguments.Word();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw Error("there is no command \"{}\"", name);
        command->second(call);
        return call.answer;
    } catch (const std::exception& error) {
        // A fresh object replaces the answer, so nothing a command had filled in before it threw
        // gets out.
        return {{"ok", false}, {"error", error.what()}};
    }
}

bool RunShell(Driver& driver, std::istream& in, std::ostream& out) {
    bool allOk = true;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and lines starting with # get no answer, so whoever counts answers must not
        // count these.
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        const Json answer = Execute(driver, line);
        allOk = allOk && answer["ok"] == true;
        // Without an indent, and with line breaks inside texts escaped, an answer is exactly one
        // line. Bytes that are not UTF-8 are replaced, where dump would otherwise throw. The flush
        // lets a program that waits for this answer before sending its next command go on.
        out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    // Quits before the log is looked at, so that errors logged while quitting count too.
    driver.Quit();
    return allOk && driver.Errors().Lines().empty();
}

}  // namespace playtest
