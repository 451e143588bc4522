#pragma once

#include "vfx/VFXZephelPistolArc.h"
#include "vfx/VFXZephelPistolHitExplosion.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel pistol's bolt jumping to an empty cell: bolt and hit at once.
class VFXZephelPistolLightningFloorContainer : public VFXLightningContainer {
public:
    VFXZephelPistolLightningFloorContainer()
        : VFXLightningContainer(Chain::JUMP, Release::NEVER, {
            {nullptr},
            Brasswick::Engine::ChildPath::Holding<VFXZephelPistolArc>("arc", "VFXZephelPistolArc"),
            Brasswick::Engine::ChildPath::Holding<VFXZephelPistolHitExplosion>("hitExplosion", "VFXZephelPistolHitExplosion")
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
