#pragma once

#include "vfx/VFXZephelPistolBarrelLoading.h"
#include "vfx/VFXZephelPistolArc.h"
#include "vfx/VFXZephelPistolHitExplosion.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel pistol's shot: the glow charges at the muzzle (following it), then bolt and hit together; it lets go of the muzzle at the shot.
class VFXZephelPistolContainer : public VFXLightningContainer {
public:
    VFXZephelPistolContainer()
        : VFXLightningContainer(Chain::CHARGED, Release::AT_SHOT, {
            Brasswick::Engine::ChildPath::Holding<VFXZephelPistolBarrelLoading>("barrelLoading", "VFXZephelPistolBarrelLoading"),
            Brasswick::Engine::ChildPath::Holding<VFXZephelPistolArc>("arc", "VFXZephelPistolArc"),
            Brasswick::Engine::ChildPath::Holding<VFXZephelPistolHitExplosion>("hitExplosion", "VFXZephelPistolHitExplosion")
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
