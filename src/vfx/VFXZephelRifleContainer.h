#pragma once

#include "vfx/VFXZephelRifleBarrelLoading.h"
#include "vfx/VFXZephelRifleArc.h"
#include "vfx/VFXZephelRifleHitExplosion.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel rifle's shot: the glow charges at the muzzle (following it), then bolt and hit together; it lets go of the muzzle at the shot.
class VFXZephelRifleContainer : public VFXLightningContainer {
public:
    VFXZephelRifleContainer()
        : VFXLightningContainer(Chain::CHARGED, Release::AT_SHOT, {
            Brasswick::Engine::ChildPath::Holding<VFXZephelRifleBarrelLoading>("barrelLoading", "VFXZephelRifleBarrelLoading"),
            Brasswick::Engine::ChildPath::Holding<VFXZephelRifleArc>("arc", "VFXZephelRifleArc"),
            Brasswick::Engine::ChildPath::Holding<VFXZephelRifleHitExplosion>("hitExplosion", "VFXZephelRifleHitExplosion")
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
