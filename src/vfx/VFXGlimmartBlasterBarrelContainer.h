#pragma once

#include "vfx/VFXGlimmartBlasterBarrel.h"
#include "vfx/VFXMuzzleFlashContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blaster's muzzle flash, played once toward a volley's targets.
class VFXGlimmartBlasterBarrelContainer : public VFXMuzzleFlashContainer {
public:
    VFXGlimmartBlasterBarrelContainer()
        : VFXMuzzleFlashContainer(Brasswick::Engine::ChildPath::Holding<VFXGlimmartBlasterBarrel>("barrelExplosion1", "VFXGlimmartBlasterBarrel"))
    {
    }
};

} // namespace Cindral::Dungeon::Effects
