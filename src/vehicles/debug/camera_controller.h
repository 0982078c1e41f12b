#pragma once

#include <array>

#include "engine/scene/fields.h"
#include "vehicles/vehicles.h"

namespace vehicles {

/// A camera for looking a car over, with a grid of buttons that choose its mode (docs/developer-scenes.md).
class CameraController : public Component {
public:
    static constexpr auto CameraTypes =
        NameList("Free cam", "Front fixed cam", "Rear fixed cam", "Front wheel cam", "Rear wheel cam", "Fixed cam");

    int CamType = 0;  ///< an index of those; with any other the camera stays as it is
    Ref<Node> target;
    Ref<Node> FixCamPointFront, FixCamPointRear, FixCamPointWheelFront, FixCamPointWheelRear;

    // The free camera: the right mouse button turns it around the target, and the wheel moves it in and out.
    float rotX = 45, rotY = 30;  ///< yaw and pitch, in degrees
    float DistanceCam = 4, MinDistance = 3, MaxDistance = 4;
    float MouseSpeed = 4;        ///< degrees for ten pixels
    float MouseScrollSpeed = 2;  ///< units for ten notches

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Orbit();

    float DistanceCam1 = 0;  // follows `DistanceCam`
    Ref<Node> mGrid;
};

}  // namespace vehicles
