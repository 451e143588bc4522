#pragma once

#include "vfx/VFXBrazimorCombustorHitExplosion.h"
#include "vfx/VFXExplosionHitContainer.h"

namespace Cindral::Dungeon::Effects {

// The Brazimor combustor's burst on what it hits: the plain hit (field "hitExplosion"), arrival and completion inside Play.
class VFXBrazimorCombustorHitContainer : public VFXExplosionHitContainer {
public:
    VFXBrazimorCombustorHitContainer()
        : VFXExplosionHitContainer(Brasswick::Engine::ChildPath::Holding<VFXBrazimorCombustorHitExplosion>("hitExplosion", "VFXBrazimorCombustorHitExplosion"))
    {
    }
};

} // namespace Cindral::Dungeon::Effects
