#pragma once

#include "vfx/VFXFireballHitExplosion.h"
#include "vfx/VFXBallHitContainer.h"

namespace Cindral::Dungeon::Effects {

// The fireball's blast at its target, shaking the camera while it lasts.
class VFXFireballHitContainer : public VFXBallHitContainer {
public:
    VFXFireballHitContainer()
        : VFXBallHitContainer(Brasswick::Engine::ChildPath::Holding<VFXFireballHitExplosion>("hitExplosion", "VFXFireballHitExplosion"))
    {
    }
};

} // namespace Cindral::Dungeon::Effects
