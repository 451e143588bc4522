#pragma once

#include "vfx/VFXTalvicFlammerHitExplosion.h"
#include "vfx/VFXExplosionHitContainer.h"

namespace Cindral::Dungeon::Effects {

// The Talvic flamer's burst on what it hits: the plain hit (field "hitExplosion"), arrival and completion inside Play.
class VFXTalvicFlammerHitContainer : public VFXExplosionHitContainer {
public:
    VFXTalvicFlammerHitContainer()
        : VFXExplosionHitContainer(Brasswick::Engine::ChildPath::Holding<VFXTalvicFlammerHitExplosion>("hitExplosion", "VFXTalvicFlammerHitExplosion"))
    {
    }
};

} // namespace Cindral::Dungeon::Effects
