#pragma once

#include "vfx/VFXAshbaradPillarArc.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The lightning that links the lord Ashbarad to one of its pillars: a lasting bolt from its
// start node to its destination, re-stretched every frame as the start moves. Playing it raises
// nothing and it never leaves by itself: its owner shrinks and destroys it.
class VFXAshbaradPillarLightningContainer : public VFXLightningContainer {
public:
    VFXAshbaradPillarLightningContainer()
        : VFXLightningContainer(Chain::LASTING, Release::NEVER, {
            {nullptr},
            Brasswick::Engine::ChildPath::Holding<VFXAshbaradPillarArc>("arc", "VFXAshbaradPillarArc"),
            {nullptr}
          })
    {
    }

    void SetDestination(glm::vec3 value) override;

    // The bolt's length now: the distance from the container to its destination.
    float GetLength() const { return length; }

private:
    float length = 0.0f;
};

} // namespace Cindral::Dungeon::Effects
