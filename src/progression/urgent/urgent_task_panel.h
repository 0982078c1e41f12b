#pragma once

#include <optional>

#include "core/ui/view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/urgent/urgent_task.h"

namespace progression {

/// Announces a run's urgent task with a banner, then follows it in a thumbnail at the edge of the HUD.
class UrgentTaskPanel final : public View {
public:
    /// On the root canvas.
    static UrgentTaskPanel& Create(const UrgentTaskTemplate& row);

    /// One event of the run.
    void Excute(UrgentTaskType type);
    /// Call it once, at the win: pays a completed task, reports how far it got, and hides the thumbnail.
    void TakeRewards();

private:
    void Init(const UrgentTaskTemplate& row);
    void PlayEntrance();
    void Stamp();
    /// Scrolls the line for ever; `speed` is in widths of its texture a second.
    static void FlowEffect(RawImage& line, float speed);

    Child<RectTransform> ccentry{this, "entry"};
    Child<Text> ccdesc{this, "desc"};
    Child<RawImage> ccline1{this, "line1"};
    Child<RawImage> ccline2{this, "line2"};
    Child<RectTransform> ccthumbnail{this, "thumbnail"};
    Child<Image> ccicon{this, "icon"};
    Child<Text> ccprogress{this, "progress"};
    Child<RawImage> ccgetted{this, "getted"};

    std::optional<UrgentTask> mUrgentTask;
};

}  // namespace progression
