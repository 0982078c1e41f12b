#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/app.h"

namespace app {

/// The variant of each A/B test for this install. A test without a name is the one of this app version.
class ABTestManager {
public:
    /// "v" and the app's version.
    static std::string autoName();

    /// Restores the stored variant, or draws one with these weights and stores it.
    static void SetWithWeights(const std::string& name, const std::vector<int>& weights);
    static void SetWithWeights(const std::vector<int>& weights) { SetWithWeights(autoName(), weights); }
    /// With equal chances.
    static void Set(const std::string& name, int variantCount) { SetWithWeights(name, std::vector(variantCount, 1)); }
    static void Set(int variantCount) { Set(autoName(), variantCount); }
    /// For this launch only.
    static void Fixed(const std::string& name, int value) { (*functions)[name] = value; }
    static void Fixed(int value) { Fixed(autoName(), value); }

    /// A test that was never set raises an error.
    static int Get(const std::string& name = autoName());
    /// Such as "v1.2.3.2": the version's test and its variant.
    static std::string abtValue();
    /// "name-variant" of every test, joined by commas.
    static std::string ToString();
    static void Log(std::string_view text);

private:
    static inline Global<std::map<std::string, int>> functions;
};

}  // namespace app
