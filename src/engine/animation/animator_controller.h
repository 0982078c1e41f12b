#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

/// The states and transitions that animators play, as read from a file and shared (docs/motion.md).
struct AnimatorController {
    struct State {
        std::string name;
        AnimationClip clip;
        int fullPathHash = 0;  ///< of "layer.state"; never negative

        void Describe(Fields& fields);
    };
    struct Transition {
        static constexpr std::string_view kAnyState = "*";

        std::string from;
        std::string to;
        std::string trigger;  ///< empty: it needs none
        float exitTime = 0;   ///< how many lengths of the clip must have played
        float duration = 0;   ///< seconds of cross-fade

        void Describe(Fields& fields);
    };
    struct Layer {
        std::string name;
        float weight = 1;
        std::vector<State> states;  ///< it starts in the first
        std::vector<Transition> transitions;

        void Describe(Fields& fields);
        const State* FindState(std::string_view stateName) const;
    };

    std::vector<Layer> layers;
    std::vector<Channel> channels;

    static AnimatorController Load(std::string_view path);
    void Describe(Fields& fields) { fields("layers", layers); }
};

}  // namespace engine
