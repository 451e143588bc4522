#pragma once

#include "framework/sound/FmodUpdateEvent.h"

#include <glm/vec3.hpp>

namespace Brasswick::Sound {

class FmodUpdateSubscription;

// Something a long-lived sound can follow (a unit, a moving platform, a projectile, a scene
// loop). The owner raises OnUpdate from its own per-frame update with its delta time; the
// sounds that follow it then read GetPosition. When the owner goes, its event cancels them.
class IFmodAttachable {
public:
    virtual ~IFmodAttachable() = default;

    // The owner's world position.
    virtual glm::vec3 GetPosition() const = 0;

    void UnsubscribeOnUpdate(FmodUpdateSubscription& subscription) { OnUpdate.Unsubscribe(subscription); }

    FmodUpdateEvent OnUpdate;
};

} // namespace Brasswick::Sound
