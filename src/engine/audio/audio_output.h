#pragma once

#include <memory>
#include <string>

namespace engine {

/// Makes the scene's audio players heard. It only reads the scene. Without a sound card it is silent.
class AudioOutput {
public:
    /// The empty name is the system's default device.
    explicit AudioOutput(const std::string& deviceName = "");
    ~AudioOutput();

    bool IsOpen() const { return mDevice != nullptr; }
    /// After every frame, and when the focus changes: without the focus every sound stands still.
    void Update();

private:
    class Device;
    std::unique_ptr<Device> mDevice;
};

}  // namespace engine
