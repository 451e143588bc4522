#pragma once

#include "framework/sound/IFmodSoundObject.h"
#include "platform/content/ContentAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Sound {

// A sound picked anew from a list on every ask, so repeated plays vary.
class FmodRandomSoundObject : public Engine::ContentAsset, public IFmodSoundObject {
public:
    std::vector<std::string> randomEvents;
    float delay = 0.0f;

    std::string_view TypeName() const override { return "FmodRandomSoundObject"; }
    void Serialize(Engine::Archive& archive) override;
    // One uniform draw of the engine's shared Random per call; an empty list gives an empty
    // path (which plays nothing) and draws nothing.
    std::string GetFmodEventName() override;
    float GetDelay() const override { return delay; }
};

} // namespace Brasswick::Sound
