#pragma once

#include "platform/audio/AudioBus.h"

#include <memory>
#include <optional>
#include <string>

namespace Brasswick::Engine {
class Tween;
}

namespace Brasswick::Sound {

// A mixer bus whose volume is set at once or tweened. A bus the catalogue does not have
// leaves the wrapper inert, with one warning naming the path.
class FmodBusInstance {
public:
    explicit FmodBusInstance(std::string eventPath);
    // Kills the running volume tween: it points at this object.
    ~FmodBusInstance();
    FmodBusInstance(const FmodBusInstance&) = delete;
    FmodBusInstance& operator=(const FmodBusInstance&) = delete;

    // Kills the running tween; a duration of 0 or less applies at once, otherwise the volume
    // goes from its last value to `value` over it. Non-finite values are ignored.
    void SetVolume(float value, float duration);
    const std::string& GetEventPath() const { return eventPath; }

    bool IsValid() const { return busInstance.has_value(); }
    float Volume() const { return volume; }

private:
    void Apply();

    std::string eventPath;
    std::optional<Engine::AudioBus> busInstance;
    float volume = 0.0f;
    std::shared_ptr<Engine::Tween> twnVolume;
};

} // namespace Brasswick::Sound
