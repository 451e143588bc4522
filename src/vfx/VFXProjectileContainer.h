#pragma once

#include "vfx/VFXContainer.h"

namespace Cindral::Dungeon::Effects {

// A container aimed at a destination: it raises OnDestinationReached when the shot arrives.
// While it follows its start node its parts are aimed again every frame.
class VFXProjectileContainer : public VFXContainer {
public:
    VFXProjectileContainer();

    Brasswick::Delegates::Event<>& OnDestinationReached;

    void UpdateStartTransform() override;
    // Faces the destination; concrete containers then place or aim their parts.
    virtual void SetDestination(glm::vec3 value);
    // Nothing here; looping containers end their loop.
    virtual void Stop() {}

    void TriggerOnDestinationReached();
};

} // namespace Cindral::Dungeon::Effects
