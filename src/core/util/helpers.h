#pragma once

namespace core {

/// Marks a class that is only a set of static operations.
class Helpers {
public:
    Helpers() = delete;
};

}  // namespace core
