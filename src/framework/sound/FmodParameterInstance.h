#pragma once

#include "platform/audio/EventInstance.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Tween;
}

namespace Brasswick::Sound {

// One named parameter of an event, set at once or tweened. Its value starts at 0 and is never
// read back from the event, so the first tween always starts from 0.
class FmodParameterInstance {
public:
    FmodParameterInstance(Engine::EventInstance eventInstance, std::string parameterName);
    // Kills the running value tween: it points at this object.
    ~FmodParameterInstance();
    FmodParameterInstance(const FmodParameterInstance&) = delete;
    FmodParameterInstance& operator=(const FmodParameterInstance&) = delete;

    // Nothing when the event has no such parameter. A duration of 0 or less sets the value at
    // once and leaves a running tween alone (its next update overwrites the value); otherwise
    // the running tween is killed and a new one goes from the last value to `value`.
    void SetValue(float value, float duration);

    bool IsSet() const { return parameterSet; }
    float Value() const { return parameterValue; }

private:
    // What the event needs to reach its parameter: the instance and the name.
    struct Handle {
        Engine::EventInstance eventInstance;
        std::string name;
    };

    void Apply();

    bool parameterSet = false;
    Handle parameterInstance;
    float parameterValue = 0.0f;
    std::shared_ptr<Engine::Tween> twnValue;
};

} // namespace Brasswick::Sound
