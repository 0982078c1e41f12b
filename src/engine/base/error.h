#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {

/// Ends the running hook, callback or routine. The engine logs it and the frame goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

void ReportError(std::string_view where, const std::exception& error);

/// Runs `work`; an error in it is logged and goes no further. Returns whether it ran to its end.
template <class Work>
bool Guard(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ReportError(where, error);
        return false;
    }
}

}  // namespace engine
