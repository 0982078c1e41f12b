/*
 * Sends each line to one spdlog logger on standard error and then to every living `LogCapture`.
 * Captures filter by their own level and predicate, independently of what is printed.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <array>

#include "engine/base/error.h"

namespace engine {
namespace {

// Not owned: each capture enters itself when built and leaves when destroyed, so no pointer
// outlives its object.
std::vector<LogCapture*> sCaptures;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    // Indexed by the enum's value, so the order must match `LogLevel`.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<size_t>(level)];
}

spdlog::logger& Logger() {
    // Built at the first use, so logging does not depend on the order in which globals are
    // initialised.
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("[%H:%M:%S.%e] [%l] %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // The line is passed as finished text, so braces in it are not taken for placeholders.
    Logger().log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
    for (LogCapture* capture : sCaptures)
        if (level >= capture->mLowest && !(capture->mExpected && capture->mExpected(line)))
            capture->mLines.emplace_back(line);
}

void Log::SetLevel(LogLevel level) {
    Logger().set_level(ToSpdlog(level));
}

LogCapture::LogCapture(LogLevel lowest, std::function<bool(std::string_view)> expected)
    : mLowest(lowest), mExpected(std::move(expected)) {
    sCaptures.push_back(this);
}

LogCapture::~LogCapture() {
    std::erase(sCaptures, this);
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(mLines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void ReportError(std::string_view where, const std::exception& error) {
    Log::Error("{}: {}", where, error.what());
}

}  // namespace engine
