#pragma once

#include "vfx/VFXHeavyGravCannonHitExplosion.h"
#include "vfx/VFXBallHitContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy grav cannon's blast at its target, shaking the camera while it lasts.
class VFXHeavyGravCannonHitContainer : public VFXBallHitContainer {
public:
    VFXHeavyGravCannonHitContainer()
        : VFXBallHitContainer(Brasswick::Engine::ChildPath::Holding<VFXHeavyGravCannonHitExplosion>("hitExplosion", "VFXHeavyGravCannonHitExplosion"))
    {
    }
};

} // namespace Cindral::Dungeon::Effects
