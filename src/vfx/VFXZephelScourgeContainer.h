#pragma once

#include "vfx/VFXZephelScourgeArc.h"
#include "vfx/VFXZephelScourgeHitExplosion.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel scourge's strike: bolt and hit at once, without charging; it lets go of the muzzle then.
class VFXZephelScourgeContainer : public VFXLightningContainer {
public:
    VFXZephelScourgeContainer()
        : VFXLightningContainer(Chain::INSTANT, Release::AT_SHOT, {
            {nullptr},
            Brasswick::Engine::ChildPath::Holding<VFXZephelScourgeArc>("arc", "VFXZephelScourgeArc"),
            Brasswick::Engine::ChildPath::Holding<VFXZephelScourgeHitExplosion>("hitExplosion", "VFXZephelScourgeHitExplosion")
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
