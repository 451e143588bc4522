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
    // An empty wrapper with no bus yet, for holders that look it up later: see Create.
    FmodBusInstance() = default;
    // Kills the running volume tween: it points at this object.
    ~FmodBusInstance();
    FmodBusInstance(const FmodBusInstance&) = delete;
    FmodBusInstance& operator=(const FmodBusInstance&) = delete;

    // Kills the running tween; a duration of 0 or less applies at once, otherwise the volume
    // goes from its last value to `value` over it. Non-finite values are ignored.
    void SetVolume(float value, float duration);
    const std::string& GetEventPath() const { return eventPath; }
    // Looks the bus up as the constructor does (letting go of the one held before), but
    // quietly: false when there is none, so a holder can name its failures in one warning.
    bool Create(std::string eventPath);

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
