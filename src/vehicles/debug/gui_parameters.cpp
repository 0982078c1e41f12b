/*
 * Connects a table of sliders to the numbers they tune. Some of these belong to the suspension
 * script; the others are offsets kept here, which each late update adds to the wheel settings
 * recorded at the start. The panel is built when it is first wanted and afterwards merely shown or
 * hidden. While it exists its controls are refreshed every frame, so they also follow changes made
 * elsewhere. If no suspension is found at the start, none of this runs.
 */
#include "vehicles/debug/gui_parameters.h"

#include "engine/scene/templates.h"

namespace vehicles {
namespace {

using Rig = SuspensionSportcar;

// With the member pointer as a template argument, each instance is a plain function that fits
// `Slider::value`.
template <float GUI_Parameters::* kOffset>
float& Own(GUI_Parameters& panel) {
    return panel.*kOffset;
}

// Needs a rig on or below the node. The panel that calls it is opened only after `OnStart` has
// found one.
template <float Rig::* kSetting>
float& OfRig(GUI_Parameters& panel) {
    return *panel.GetNode().GetInChildren<Rig>(Search::All).*kSetting;
}

}  // namespace

// A label is also the name of its row, by which `RefreshPanel` finds it, so labels must be unique.
// The `Own` entries are offsets, where 0 means the wheel's initial setting; the `OfRig` entries
// are the script's own values.
const GUI_Parameters::Slider GUI_Parameters::kSliders[] = {
    {"Front camber", 0, 20, OfRig<&Rig::FrontCamber>},
    {"Front axis width", 100, 110, OfRig<&Rig::FrontAxisWidth>},
    {"Rear camber", 0, 20, OfRig<&Rig::RearCamber>},
    {"Rear axis width", 100, 110, OfRig<&Rig::RearAxisWidth>},
    {"Wheels radius front", 1, 1.3f, OfRig<&Rig::WheelsRadiusFront>},
    {"Wheels radius rear", 1, 1.3f, OfRig<&Rig::WheelsRadiusRear>},
    {"Wheels width front", 1, 1.5f, OfRig<&Rig::WheelsWidthFront>},
    {"Wheels width Rear", 1, 1.5f, OfRig<&Rig::WheelsWidthRear>},
    {"Caster", -0.3f, 0.3f, OfRig<&Rig::Caster>},
    {"Front toe", -0.5f, 0.5f, OfRig<&Rig::FrontToe>},
    {"Rear toe", -15, 10, OfRig<&Rig::RearToe>},
    {"Front springs length", -0.2f, 0.1f, Own<&GUI_Parameters::FrontSpringsLength>},
    {"Rear springs length", -0.2f, 0.1f, Own<&GUI_Parameters::RearSpringsLength>},
    {"Springs stiffness", -20000, 20000, Own<&GUI_Parameters::SpringsStiffness>},
    {"Absorbers damping", -2000, 2000, Own<&GUI_Parameters::AbsorbersDamping>},
};

void GUI_Parameters::Describe(Fields& fields) {
    fields("CarBody", CarBody);
    fields("ShowGUI", ShowGUI);
    fields("ShowCarBody", ShowCarBody);
    fields("FrontSpringsLength", FrontSpringsLength);
    fields("RearSpringsLength", RearSpringsLength);
    fields("SpringsStiffness", SpringsStiffness);
    fields("AbsorbersDamping", AbsorbersDamping);
}

void GUI_Parameters::OnStart() {
    SuspensionSportcarScript = GetNode().GetInChildren<Rig>(Search::All);
    if (!SuspensionSportcarScript)
        return Log::Error("Suspension sport car script is not found on {}", GetNode().Name());
    // The front left wheel supplies the base stiffness and damping for all four wheels, while the
    // suspension distance has a separate base for each axle.
    const WheelCollider& front = SuspensionSportcarScript->WheelColliderFL;
    FrontSpringsDefLength = front.suspensionDistance;
    RearSpringsDefLength = SuspensionSportcarScript->WheelColliderRL->suspensionDistance;
    SpringsDefStiffness = front.spring;
    AbsorbersDefDamping = front.damper;
}

void GUI_Parameters::OnLateUpdate() {
    if (!SuspensionSportcarScript) return;
    TuneWheels();
    ControlBody();
    // Opening comes before refreshing, so a new panel shows the current values in the same frame.
    // The refresh also runs when `ShowGUI` is off, because it is what hides the panel.
    if (ShowGUI && !mPanel) OpenPanel();
    if (mPanel) RefreshPanel();
}

void GUI_Parameters::OnDisable() {
    if (mPanel) mPanel->Destroy();
}

void GUI_Parameters::TuneWheels() const {
    const Rig& rig = SuspensionSportcarScript;
    // The sum starts from the recorded base, not from the wheel's present value, so repeating it
    // does not accumulate. A base of 0.3 with an offset of -0.1 stays at 0.2 however many frames
    // pass.
    for (WheelCollider& wheel : {rig.WheelColliderFL, rig.WheelColliderFR})
        wheel.suspensionDistance = FrontSpringsDefLength + FrontSpringsLength;
    for (WheelCollider& wheel : {rig.WheelColliderRL, rig.WheelColliderRR})
        wheel.suspensionDistance = RearSpringsDefLength + RearSpringsLength;
    for (WheelCollider& wheel : {rig.WheelColliderFL, rig.WheelColliderFR, rig.WheelColliderRL, rig.WheelColliderRR}) {
        wheel.spring = SpringsDefStiffness + SpringsStiffness;
        wheel.damper = AbsorbersDefDamping + AbsorbersDamping;
        // The front left wheel sets the target position for the rest, so a change made to it
        // reaches all four.
        wheel.targetPosition = rig.WheelColliderFL->targetPosition;
    }
}

void GUI_Parameters::ControlBody() const {
    if (CarBody && CarBody->IsActive() != ShowCarBody) CarBody->SetActive(ShowCarBody);
}

void GUI_Parameters::OpenPanel() {
    mPanel = Instantiate("UI/Prefabs/Debug/TuningPanel");
    for (const Slider& slider : kSliders) {
        Node& row = Instantiate("UI/Prefabs/Debug/TuningSlider", mPanel->Find("Sliders"));
        row.SetName(std::string(slider.label));
        row.Find<Text>("Label")->SetText(row.Name());
        // Capturing `slider` by reference is sound because it is an element of the static table,
        // which outlives the panel.
        row.Find<Scrollbar>("Slider")->onValueChanged.Add(*this, [this, &slider](float share) {
            // Merely showing a value must not round it, nor pull it into the slider's range.
            if (!mRefreshing) slider.value(*this) = Lerp(slider.min, slider.max, share);
        });
    }
    mPanel->Find<Toggle>("ShowCarBody")->onValueChanged.Add(*this, [this](bool shown) { ShowCarBody = shown; });
}

void GUI_Parameters::RefreshPanel() {
    constexpr float kCoarseRange = 100;  // a slider wider than this shows no decimals
    mPanel->SetActive(ShowGUI);
    mPanel->Find<Toggle>("ShowCarBody")->SetOn(ShowCarBody);
    // The flag has to be up for the whole loop, since setting a scrollbar can call the handler
    // that `OpenPanel` added.
    mRefreshing = true;
    for (const Slider& slider : kSliders) {
        const Node& row = *mPanel->Find(slider.label);
        const float value = slider.value(*this);
        // Scrollbars work in shares of the range: a camber of 5 on a slider from 0 to 20 becomes
        // 0.25, and the handler's `Lerp` turns 0.25 back into 5.
        row.Find<Scrollbar>("Slider")->SetValue(InverseLerp(slider.min, slider.max, value));
        // Stiffness spans 40000 and damping 4000, so these two show whole numbers and the others
        // two decimals.
        row.Find<Text>("Value")->SetText(Fixed(value, slider.max - slider.min > kCoarseRange ? 0 : 2));
    }
    mRefreshing = false;
}

}  // namespace vehicles
