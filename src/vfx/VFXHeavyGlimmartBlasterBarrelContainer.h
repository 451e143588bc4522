#pragma once

#include "vfx/VFXHeavyGlimmartBlasterBarrel.h"
#include "vfx/VFXMuzzleFlashContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy Glimmart blaster's muzzle flash, played once toward a volley's targets.
class VFXHeavyGlimmartBlasterBarrelContainer : public VFXMuzzleFlashContainer {
public:
    VFXHeavyGlimmartBlasterBarrelContainer()
        : VFXMuzzleFlashContainer(Brasswick::Engine::ChildPath::Holding<VFXHeavyGlimmartBlasterBarrel>("barrelExplosion1", "VFXHeavyGlimmartBlasterBarrel"))
    {
    }
};

} // namespace Cindral::Dungeon::Effects
