#pragma once

#include "core/config/progress_tables.h"
#include "engine/scene/child.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/progression.h"

namespace progression {

/// One day of the sign-in calendar.
class SigninSlot final : public Component {
public:
    /// `index` is the row's, from 0, and `claimed` the number of days claimed so far.
    void Show(const SigninTemplate& row, int index, int claimed);

private:
    void OnCreate() override;
    void ShowReward(const SigninTemplate& row);

    Child<Image> ccbg{this, "bg"};
    Child<Image> ccicon{this, "icon"};
    Child<Text> cctitle{this, "title"};
    Child<Text> cccount{this, "count"};
    Child<> ccgetted{this, "getted"};

    float mIconY = 0;  // as laid out
};

}  // namespace progression
