#pragma once

#include "vfx/VFXBeamShotContainer.h"

namespace Cindral::Dungeon::Effects {

// The mote caster's beam (fields "hit", "barrel", "beam"): the container goes in the frame its
// beam ends.
class VFXMoteCasterContainer : public VFXBeamShotContainer {
public:
    VFXMoteCasterContainer() : VFXBeamShotContainer(0.0f, true) {}
};

} // namespace Cindral::Dungeon::Effects
