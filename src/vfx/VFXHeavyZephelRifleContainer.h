#pragma once

#include "vfx/VFXHeavyZephelRifleBarrelLoading.h"
#include "vfx/VFXHeavyZephelRifleArc.h"
#include "vfx/VFXHeavyZephelRifleHitExplosion.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy Zephel rifle's shot: the glow charges at the muzzle (following it), then bolt and hit together; it lets go of the muzzle at the shot.
class VFXHeavyZephelRifleContainer : public VFXLightningContainer {
public:
    VFXHeavyZephelRifleContainer()
        : VFXLightningContainer(Chain::CHARGED, Release::AT_SHOT, {
            Brasswick::Engine::ChildPath::Holding<VFXHeavyZephelRifleBarrelLoading>("barrelLoading", "VFXHeavyZephelRifleBarrelLoading"),
            Brasswick::Engine::ChildPath::Holding<VFXHeavyZephelRifleArc>("arc", "VFXHeavyZephelRifleArc"),
            Brasswick::Engine::ChildPath::Holding<VFXHeavyZephelRifleHitExplosion>("hitExplosion", "VFXHeavyZephelRifleHitExplosion")
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
