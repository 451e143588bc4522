#pragma once

#include "vfx/VFXPyrelanceHitExplosion.h"
#include "vfx/VFXExplosionHitContainer.h"

namespace Cindral::Dungeon::Effects {

// The Pyrelance's hit on a target: the plain hit (field "hitExplosion"), arrival and completion inside Play.
class VFXPyrelanceHitContainer : public VFXExplosionHitContainer {
public:
    VFXPyrelanceHitContainer()
        : VFXExplosionHitContainer(Brasswick::Engine::ChildPath::Holding<VFXPyrelanceHitExplosion>("hitExplosion", "VFXPyrelanceHitExplosion"))
    {
    }
};

} // namespace Cindral::Dungeon::Effects
