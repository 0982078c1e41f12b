#pragma once

#include <string>

namespace core {

class KMHelper {
public:
    /// The short form of an amount, to at most two decimals: 850, 1.5k, 12.35m. Negative amounts stay plain.
    static std::string KM(int target);
};

}  // namespace core
