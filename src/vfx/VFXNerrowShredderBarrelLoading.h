#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The shredder's charging glow: it ends as any effect does, then removes itself 0.5 s later.
class VFXNerrowShredderBarrelLoading : public VFX {
public:
    void End() override;
};

} // namespace Cindral::Dungeon::Effects
