#pragma once

#include "vfx/VFXExplosionHitContainer.h"

namespace Cindral::Dungeon::Effects {

// The common hit container (the disintegration ray's): the plain hit, its explosion (field
// "hitExplosion", a VFXScathrilRayHitExplosion) playing at the destination; arrival and
// completion both come inside Play, and the container leaves when the explosion ends (or is
// gone).
class VFXScathrilRayHitContainer : public VFXExplosionHitContainer {
public:
    VFXScathrilRayHitContainer();
};

} // namespace Cindral::Dungeon::Effects
