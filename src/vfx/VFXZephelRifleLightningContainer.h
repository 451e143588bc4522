#pragma once

#include "vfx/VFXZephelRifleArc.h"
#include "vfx/VFXZephelRifleHitExplosion.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel rifle's bolt jumping on to the next target: bolt and hit at once.
class VFXZephelRifleLightningContainer : public VFXLightningContainer {
public:
    VFXZephelRifleLightningContainer()
        : VFXLightningContainer(Chain::JUMP, Release::NEVER, {
            {nullptr},
            Brasswick::Engine::ChildPath::Holding<VFXZephelRifleArc>("arc", "VFXZephelRifleArc"),
            Brasswick::Engine::ChildPath::Holding<VFXZephelRifleHitExplosion>("hitExplosion", "VFXZephelRifleHitExplosion")
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
