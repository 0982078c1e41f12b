/*
 * Reads the options into a plan, plays one career level by level with it, and prints a row for
 * each record as it comes. The career is one object throughout, so what a level earns carries over
 * to the next. The exit code tells whether the game logged an error; a level that was not won ends
 * the play but is no failure by itself.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "campaign/career.h"
#include "engine/scene/resources.h"

namespace {

using namespace campaign;
using namespace engine;
using enum Career::Style;

constexpr int kCampaignLevels = 50;
constexpr int kChallengeRuns = 3;

struct Plan {
    uint64_t seed = 1;
    // 50 + 3 = 53, so a default play goes a little way past the level after which the challenge
    // comes.
    int levels = kCampaignLevels + 3;
    int attempts = 10;
    Career::Style style = sensible;
    std::filesystem::path from, keep;
};

void Print(const Record& r) {
    fmt::print("{:<5} {:<4} {:>8} {:>7.1f} {:>5} {:>4} {:>3} {:>5} {:>8}  {:<42} {:<9} {}\n", r.level,
               r.won ? "yes" : "no", r.attempts, r.seconds, r.kills, r.cars, r.hpLeft, r.cash, r.diamonds, r.kit,
               r.opened.empty() ? "-" : r.opened, r.losses.empty() ? "-" : Join(r.losses, ","));
    std::fflush(stdout);
}

void PlayChallenge(Career& career) {
    for (int run = 0; run < kChallengeRuns; ++run) {
        const std::vector<Record> records = career.PlayChallenge();
        std::ranges::for_each(records, Print);
        // The last record speaks for the whole run, since a run ends at its first loss. `back()`
        // needs at least one record.
        if (records.back().won) return;
    }
}

/// Returns whether the game logged no error.
bool Play(const Plan& plan) {
    fmt::print("level won  attempts seconds kills cars  hp  cash diamonds  {:<42} opened    losses\n", "kit");
    Career career(plan.style, plan.seed, plan.from.empty() ? "" : ReadFile(plan.from).value());
    for (int played = 0; played < plan.levels; ++played) {
        const Record record = career.PlayLevel(plan.attempts);
        Print(record);
        // Saved before the check for a loss, so the store of a level that was given up is kept
        // too.
        if (!plan.keep.empty()) std::ofstream(plan.keep / (record.level + ".json")) << record.store;
        if (!record.won) break;
        if (record.level == std::to_string(kCampaignLevels) && plan.style == sensible) PlayChallenge(career);
    }
    return !career.HasErrors();
}

}  // namespace

int main(int argc, char** argv) try {
    Plan plan;
    CLI::App line("Plays Wrecklane through by touch, and prints a row a level: see docs/balance.md.");
    line.option_defaults()->always_capture_default();
    line.add_option("--seed", plan.seed, "Of the random source");
    line.add_option("--levels", plan.levels, "How many to play; the challenge comes after the 50th");
    line.add_option("--attempts", plan.attempts, "After which the player gives up");
    line.add_flag_callback("--miser", [&] { plan.style = miser; }, "Buy nothing");
    line.add_flag_callback("--idle", [&] { plan.style = idle; }, "Buy nothing, and hold the finger still");
    line.add_option("--keep", plan.keep, "Save the store of each level there")->check(CLI::ExistingDirectory);
    line.add_option("--from", plan.from, "Go on from such a store")->check(CLI::ExistingFile);
    CLI11_PARSE(line, argc, argv);

    Log::SetLevel(LogLevel::Error);
    // Stays false unless `Play` returns, so a play cut short by an exception counts as a failure.
    bool clean = false;
    Guard("campaign", [&] { clean = Play(plan); });
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
