#pragma once

#include "vfx/VFXPlasmaCaliverHitExplosion.h"
#include "vfx/VFXExplosionHitContainer.h"

namespace Cindral::Dungeon::Effects {

// The plasma caliver's hit on a target: the plain hit (field "hitExplosion"), arrival and completion inside Play.
class VFXPlasmaCaliverHitContainer : public VFXExplosionHitContainer {
public:
    VFXPlasmaCaliverHitContainer()
        : VFXExplosionHitContainer(Brasswick::Engine::ChildPath::Holding<VFXPlasmaCaliverHitExplosion>("hitExplosion", "VFXPlasmaCaliverHitExplosion"))
    {
    }
};

} // namespace Cindral::Dungeon::Effects
