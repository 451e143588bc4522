#pragma once

#include "framework/sound/IFmodSoundObject.h"

#include <string>

namespace Brasswick::Engine {
class Archive;
}

namespace Brasswick::Sound {

// A sound described inline, in the record that plays it.
class FmodSingleSoundData : public IFmodSoundObject {
public:
    std::string eventName;
    float delay = 0.0f;

    std::string GetFmodEventName() override { return eventName; }
    float GetDelay() const override { return delay; }
    void Serialize(Engine::Archive& archive);
};

} // namespace Brasswick::Sound
