#pragma once

#include "vfx/VFXZorrikCarbineBarrelLoading.h"
#include "vfx/VFXZorrikCarbineArc.h"
#include "vfx/VFXZorrikCarbineHitExplosion.h"
#include "vfx/VFXLightningContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zorrik carbine's shot: it lets go of the muzzle as the glow starts charging, then bolt and hit together.
class VFXZorrikCarbineContainer : public VFXLightningContainer {
public:
    VFXZorrikCarbineContainer()
        : VFXLightningContainer(Chain::CHARGED, Release::AT_CHARGE, {
            Brasswick::Engine::ChildPath::Holding<VFXZorrikCarbineBarrelLoading>("barrelLoading", "VFXZorrikCarbineBarrelLoading"),
            Brasswick::Engine::ChildPath::Holding<VFXZorrikCarbineArc>("arc", "VFXZorrikCarbineArc"),
            Brasswick::Engine::ChildPath::Holding<VFXZorrikCarbineHitExplosion>("hitExplosion", "VFXZorrikCarbineHitExplosion")
          })
    {
    }
};

} // namespace Cindral::Dungeon::Effects
