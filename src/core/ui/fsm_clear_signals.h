#pragma once

#include <string>
#include <vector>

#include "core/core.h"
#include "engine/animation/animator.h"

namespace core {

/// Drops triggers that would otherwise stay latched and fire long after they were meant.
class FSMClearSignals : public StateBehaviour {
public:
    void Describe(Fields& fields) override {
        StateBehaviour::Describe(fields);
        fields("clearAtEnter", clearAtEnter);
        fields("cleatAtExit", cleatAtExit);
    }

    std::vector<std::string> clearAtEnter;
    std::vector<std::string> cleatAtExit;  ///< templates spell it so

private:
    void OnStateEnter(Animator& animator) override {
        for (const std::string& trigger : clearAtEnter) animator.ResetTrigger(trigger);
    }
    void OnStateExit(Animator& animator) override {
        for (const std::string& trigger : cleatAtExit) animator.ResetTrigger(trigger);
    }
};

}  // namespace core
