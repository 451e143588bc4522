#pragma once

#include "framework/sound/IFmodSoundObject.h"
#include "platform/content/ContentAsset.h"

#include <string>
#include <string_view>

namespace Brasswick::Sound {

// A sound described once as content and shared by whatever plays it.
class FmodSingleSoundObject : public Engine::ContentAsset, public IFmodSoundObject {
public:
    std::string eventName;
    float delay = 0.0f;

    std::string_view TypeName() const override { return "FmodSingleSoundObject"; }
    void Serialize(Engine::Archive& archive) override;
    std::string GetFmodEventName() override { return eventName; }
    float GetDelay() const override { return delay; }
};

} // namespace Brasswick::Sound
