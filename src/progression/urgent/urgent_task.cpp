/*
 * Counts matching events toward a run's goal and formats its texts.
 */
#include "progression/urgent/urgent_task.h"

#include "core/text/string_template.h"

namespace progression {

bool UrgentTask::Excute(UrgentTaskType type, int value) {
    if (type != mTemplate->type || mState != State::processing) return false;
    // The count stops at the goal: 4 of 5 plus 3 gives 5. The state changes before the callback,
    // so listeners already see the completion.
    mInstanceValue = Clamp(SaturatingAdd(mInstanceValue, value), 0, mTemplate->value);
    if (mInstanceValue == mTemplate->value) mState = State::completed;
    onExcute(*this);
    return true;
}

std::string UrgentTask::description() const {
    return StringTemplate::Text(mTemplate->description, mTemplate->value);
}

std::string UrgentTask::progress() const {
    return fmt::format("{0}/{1}", mInstanceValue, mTemplate->value);
}

}  // namespace progression
