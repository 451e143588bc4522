#pragma once

#include "vfx/VFXBeamShotContainer.h"

namespace Cindral::Dungeon::Effects {

// The staff's beam of the honour guard, also the support unit's and the third lord's (fields
// "hit", "barrel", "beam"): once played it stays where it was fired instead of following the
// shooter, and it lingers 1 s after its beam ends.
class VFXThalvernContainer : public VFXBeamShotContainer {
public:
    VFXThalvernContainer() : VFXBeamShotContainer(1.0f, true) {}

protected:
    void Launched() override { startTransform = nullptr; }
};

} // namespace Cindral::Dungeon::Effects
