#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The game's log, on standard error.
class Log {
public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    /// Something that should never happen. Tests and playtest fail on any such line.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);
    /// Lines below this level are not printed; captures still see them.
    static void SetLevel(LogLevel level);
};

/// Collects the lines that are logged while it lives.
class LogCapture {
public:
    /// Keeps the lines of `lowest` and above, but those that `expected` accepts.
    explicit LogCapture(LogLevel lowest = LogLevel::Error, std::function<bool(std::string_view)> expected = {});
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return mLines; }
    bool Contains(std::string_view text) const;
    /// Hands over the lines so far and starts afresh.
    std::vector<std::string> Take() { return std::exchange(mLines, {}); }

private:
    friend class Log;
    LogLevel mLowest;
    std::function<bool(std::string_view)> mExpected;
    std::vector<std::string> mLines;
};

}  // namespace engine
