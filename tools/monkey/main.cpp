#include <signal.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "monkey/monkey.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define MONKEY_SANITIZED 1
#endif
#endif
#if !defined(MONKEY_SANITIZED) && defined(__SANITIZE_ADDRESS__)
#define MONKEY_SANITIZED 1
#endif
#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace monkey;

struct Settings {
    uint64_t seed = 1;
    double hours = 0.25;  // simulated
    float minutes = 10;   // of random play an episode
    std::optional<int> episode;
    int episodes = std::numeric_limits<int>::max();
    std::optional<Start> start;
    bool keepGoing = false;
    bool trace = false;
    bool phone = false;
};

/// What the reader needs to play it again: every option that shapes an episode.
std::string Replay(const Settings& settings, int episode) {
    std::string line =
        fmt::format("monkey --seed {} --episode {} --minutes {}", settings.seed, episode, settings.minutes);
    if (settings.start) line += fmt::format(" --start {}", EnumNames(*settings.start)[size_t(*settings.start)]);
    if (settings.phone) line += " --phone";
    return line;
}

/// "METHOD N, METHOD N, ...", most first, of those with more than none; or "none".
std::string MostFirst(const std::map<std::string, playtest::Phone::Tally>& java, int playtest::Phone::Tally::* count) {
    std::vector<std::pair<int, std::string>> counted;
    for (const auto& [method, tally] : java)
        if (tally.*count > 0) counted.emplace_back(-(tally.*count), method);
    std::ranges::sort(counted);
    std::vector<std::string> parts;
    parts.reserve(counted.size());
    for (const auto& [count, method] : counted) parts.push_back(fmt::format("{} {}", method, -count));
    return parts.empty() ? "none" : Join(parts, ", ");
}

/// What the process says if it dies in the episode under way, written as the episode begins: a crash's signal may come
/// in the middle of an allocation, so the handler allocates nothing. Empty while no episode is to blame.
struct DeathWords {
    std::string replay;
    /// Where a Java machine that crashes in its own code writes its report: where the program started, or else /tmp.
    std::vector<std::string> javaReports;
};
DeathWords sDeathWords;

DeathWords WordsFor(const Settings& settings, int episode) {
    const std::string report = fmt::format("hs_err_pid{}.log", getpid());
    std::error_code error;
    DeathWords words{fmt::format("monkey: died in episode {}; again: {}", episode, Replay(settings, episode)), {}};
    for (const std::filesystem::path& folder : {std::filesystem::current_path(error), std::filesystem::path("/tmp")})
        if (!folder.empty()) words.javaReports.push_back(folder / report);
    return words;
}

void PrintTrail() {
    std::fputs("the last actions, oldest first:\n", stderr);
    for (const std::string& step : Monkey::Trail()) std::fprintf(stderr, "  %s\n", step.c_str());
}

/// The process dies: say what led there, once.
void OnDeath() {
    static bool told = false;
    if (sDeathWords.replay.empty() || std::exchange(told, true)) return;
    std::fprintf(stderr, "\n%s\n", sDeathWords.replay.c_str());
    PrintTrail();
    for (const std::string& report : sDeathWords.javaReports)
        if (access(report.c_str(), F_OK) == 0)
            std::fprintf(stderr, "the Java machine's report of its crash: %s\n", report.c_str());
    std::fflush(stderr);
}

void OnSignal(int signal) {
    OnDeath();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Returns whether every episode went well.
bool Play(const Settings& settings) {
    const int first = settings.episode.value_or(0);
    const int last = settings.episode ? first + 1 : settings.episodes;
    double seconds = 0;
    int faults = 0, episodes = 0, won = 0, javaFaults = 0;
    std::map<std::string, playtest::Phone::Tally> java;
    for (int episode = first; episode < last && (settings.episode || seconds < settings.hours * 3600); ++episode) {
        sDeathWords = WordsFor(settings, episode);
        Plan plan = PlanFor(settings.seed, episode, settings.minutes * 60, settings.start);
        plan.trace = settings.trace;
        plan.phone = settings.phone;
        fmt::print("episode {}: {} store, {} fps, {}x{}, {}\n", episode, EnumNames(plan.start)[size_t(plan.start)],
                   plan.fps, plan.size.x, plan.size.y, plan.language);
        std::fflush(stdout);
        const Outcome outcome = Monkey(plan).Run();
        seconds += outcome.seconds;
        ++episodes;
        won += outcome.finalRun == "won";
        javaFaults += outcome.javaFaults;
        for (const auto& [method, tally] : outcome.java) java[method] += tally;
        fmt::print("  {:.0f} s simulated, {} actions, {} launches, closing run {}\n", outcome.seconds, outcome.actions,
                   outcome.launches, outcome.finalRun.empty() ? "-" : outcome.finalRun);
        if (!outcome.fault.empty()) {
            ++faults;
            fmt::print(stderr, "monkey: FAULT in episode {}; again: {}\n{}\n", episode, Replay(settings, episode),
                       outcome.fault);
            PrintTrail();
            if (!settings.keepGoing) break;
        }
        std::fflush(stdout);
    }
    int failedCalls = 0;
    for (const auto& [method, tally] : java) failedCalls += tally.failed;
    fmt::print("seed {}: {} episodes, {:.2f} simulated hours, {} closing runs won, {} faults{}\n", settings.seed,
               episodes, seconds / 3600, won, faults,
               settings.phone ? fmt::format(", {} Java faults planted, {} calls failed", javaFaults, failedCalls) : "");
    if (settings.phone) {
        fmt::print("Java calls that failed: {}\n", MostFirst(java, &playtest::Phone::Tally::failed));
        fmt::print("Java methods called: {}\n", MostFirst(java, &playtest::Phone::Tally::calls));
    }
    return faults == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App line("Plays Wrecklane with random fingers, and fails on any error: see docs/playtest.md.");
    line.option_defaults()->always_capture_default();
    line.add_option("--seed", settings.seed, "Of everything the monkey does");
    line.add_option("--hours", settings.hours, "Simulated, over all episodes")->check(CLI::NonNegativeNumber);
    line.add_option("--minutes", settings.minutes, "Of random play an episode, before the way back to a run")
        ->check(CLI::NonNegativeNumber);
    line.add_option("--episodes", settings.episodes, "At most so many")->check(CLI::PositiveNumber);
    line.add_option("--episode", settings.episode, "Play only this one")->check(CLI::NonNegativeNumber);
    line.add_option_function<std::string>(
            "--start", [&](const std::string& name) { settings.start = name == "late" ? Start::late : Start::fresh; },
            "fresh or late; by default they take turns")
        ->check(CLI::IsMember({"fresh", "late"}));
    line.add_flag("--keep-going", settings.keepGoing, "Go on after a fault");
    line.add_flag("--trace", settings.trace, "Print every action as it is done");
    line.add_flag("--phone", settings.phone,
                  "Over the phone's own bridge, whose Java it makes fail for a while now and then");
    CLI11_PARSE(line, argc, argv);

#ifdef MONKEY_SANITIZED
    // The sanitizers report the crashes that they catch, and then call this.
    __sanitizer_set_death_callback(OnDeath);
#endif
    // The crashes that they leave alone (SIGABRT and SIGILL, and any that they are told not to handle) come here. Set
    // before a Java machine starts, which passes on to the handler before its own every signal that is not its own.
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) {
        struct sigaction present{};
        if (sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_DFL) std::signal(signal, OnSignal);
    }
    Log::SetLevel(LogLevel::Error);
    bool clean = false;
    Guard("monkey", [&] { clean = Play(settings); });
    sDeathWords = {};  // the checks at exit come after the episodes, and none of them is to blame
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}
