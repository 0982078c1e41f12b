#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "vehicles/car/suspension.h"

namespace vehicles {

inline constexpr std::string_view kTuningScene = "TuningScene";

/// A panel of sliders that tune the suspension on or below this node (docs/developer-scenes.md).
class GUI_Parameters : public Component {
public:
    Ref<Node> CarBody;
    bool ShowGUI = false;
    bool ShowCarBody = false;
    /// Added to what the physics wheels had at the start.
    float FrontSpringsLength = 0, RearSpringsLength = 0, SpringsStiffness = 0, AbsorbersDamping = 0;

    void Describe(Fields& fields) override;

private:
    /// One row of the panel, and the value that it stands for.
    struct Slider {
        std::string_view label;
        float min, max;
        float& (*value)(GUI_Parameters&);
    };
    static const Slider kSliders[];

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void TuneWheels() const;
    void ControlBody() const;
    void OpenPanel();
    void RefreshPanel();

    float FrontSpringsDefLength = 0, RearSpringsDefLength = 0, SpringsDefStiffness = 0, AbsorbersDefDamping = 0;
    Ref<SuspensionSportcar> SuspensionSportcarScript;
    Ref<Node> mPanel;
    bool mRefreshing = false;
};

}  // namespace vehicles
