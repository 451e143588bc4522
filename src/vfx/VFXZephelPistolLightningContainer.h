#pragma once

#include "vfx/VFXZephelPistolArc.h"
#include "vfx/VFXZephelPistolHitExplosion.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel pistol's bolt jumping on to the next target: bolt and hit at once.
class VFXZephelPistolLightningContainer : public VFXLightningContainer {
public:
    VFXZephelPistolLightningContainer()
        : VFXLightningContainer(Chain::JUMP, Release::NEVER, {
            {nullptr},
            Brasswick::Engine::ChildPath::Holding<VFXZephelPistolArc>("arc", "VFXZephelPistolArc"),
            Brasswick::Engine::ChildPath::Holding<VFXZephelPistolHitExplosion>("hitExplosion", "VFXZephelPistolHitExplosion")
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
