#pragma once

#include "vfx/VFXPlasmaCulverinHitExplosion.h"
#include "vfx/VFXExplosionHitContainer.h"

namespace Cindral::Dungeon::Effects {

// The plasma culverin's hit on a target: the plain hit (field "hitExplosion"), arrival and completion inside Play.
class VFXPlasmaCulverinHitContainer : public VFXExplosionHitContainer {
public:
    VFXPlasmaCulverinHitContainer()
        : VFXExplosionHitContainer(Brasswick::Engine::ChildPath::Holding<VFXPlasmaCulverinHitExplosion>("hitExplosion", "VFXPlasmaCulverinHitExplosion"))
    {
    }
};

} // namespace Cindral::Dungeon::Effects
