#pragma once

#include <string>

#include "core/config/progress_tables.h"
#include "progression/progression.h"

namespace progression {

/// The side goal of one run: so many events of one kind. Nothing of it is stored.
class UrgentTask {
public:
    enum class State { processing, completed };

    /// After each event that counted.
    Callback<const UrgentTask&> onExcute;

    explicit UrgentTask(const UrgentTaskTemplate& row) : mTemplate(&row) {}

    /// Returns whether it counted: only the task's own kind does, and only until it is completed.
    bool Excute(UrgentTaskType type, int value = 1);

    const UrgentTaskTemplate& Template() const { return *mTemplate; }
    State state() const { return mState; }
    /// From 0 to the row's `value`.
    int instanceValue() const { return mInstanceValue; }
    std::string description() const;
    /// Such as "2/5".
    std::string progress() const;

private:
    const UrgentTaskTemplate* mTemplate;
    State mState = State::processing;
    int mInstanceValue = 0;
};

}  // namespace progression
