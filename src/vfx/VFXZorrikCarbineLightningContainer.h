#pragma once

#include "vfx/VFXZorrikCarbineArc.h"
#include "vfx/VFXZorrikCarbineHitExplosion.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zorrik carbine's bolt jumping on to the next target: bolt and hit at once.
class VFXZorrikCarbineLightningContainer : public VFXLightningContainer {
public:
    VFXZorrikCarbineLightningContainer()
        : VFXLightningContainer(Chain::JUMP, Release::NEVER, {
            {nullptr},
            Brasswick::Engine::ChildPath::Holding<VFXZorrikCarbineArc>("arc", "VFXZorrikCarbineArc"),
            Brasswick::Engine::ChildPath::Holding<VFXZorrikCarbineHitExplosion>("hitExplosion", "VFXZorrikCarbineHitExplosion")
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
