#pragma once

#include "vfx/VFXHeavyZephelRifleArc.h"
#include "vfx/VFXHeavyZephelRifleHitExplosion.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy Zephel rifle's bolt jumping to an empty cell: bolt and hit at once.
class VFXHeavyZephelRifleLightningFloorContainer : public VFXLightningContainer {
public:
    VFXHeavyZephelRifleLightningFloorContainer()
        : VFXLightningContainer(Chain::JUMP, Release::NEVER, {
            {nullptr},
            Brasswick::Engine::ChildPath::Holding<VFXHeavyZephelRifleArc>("arc", "VFXHeavyZephelRifleArc"),
            Brasswick::Engine::ChildPath::Holding<VFXHeavyZephelRifleHitExplosion>("hitExplosion", "VFXHeavyZephelRifleHitExplosion")
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
