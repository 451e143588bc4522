#pragma once

#include "framework/sound/IFmodSoundObject.h"
#include "platform/content/ContentAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Scene {

// A commander's sound, drawn anew from a list on every ask: the common list, or for the
// sect commanders one list per sect (index 0 the first sect, any other index the second).
// An empty list gives an empty path (silence) and draws nothing; the load warns about it.
class FmodForgewrightSoundObject : public Brasswick::Engine::ContentAsset, public Brasswick::Sound::IFmodSoundObject {
public:
    std::vector<std::string> forgewrightRandomEvents;
    std::vector<std::string> kyrathi1RandomEvents;
    std::vector<std::string> kyrathi2RandomEvents;
    float delay = 0.0f;

    std::string_view TypeName() const override { return "FmodForgewrightSoundObject"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    void OnLoaded() override;

    // One uniform draw of the engine's shared Random from forgewrightRandomEvents.
    std::string GetFmodEventName() override;
    // One uniform draw from kyrathi1RandomEvents for sect index 0, kyrathi2RandomEvents otherwise.
    std::string GetFmodEventName(int sectIndex);
    float GetDelay() const override { return delay; }
};

} // namespace Cindral::Scene
