#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Boot {

// Base of the components that switch an image effect on their object from the player's
// graphics settings: applied when the component wakes and again at every
// GameConfigSettings::ApplySettings. A component whose effect is not on its object stays idle
// and never subscribes.
class GameSettingsApplier : public Brasswick::Engine::Component {
public:
    virtual void OnSettingsApplied() = 0;
    bool IsSubscribed() const { return subscribed; }

protected:
    // Looks up the effect component(s) on its own object; false when one is missing.
    virtual bool FindEffects() = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    bool subscribed = false;
};

} // namespace Cindral::Boot
