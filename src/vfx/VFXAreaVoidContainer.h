#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// A shot with nothing to show: playing it raises the arrival, then the completion, then it
// destroys itself, all before Play returns.
class VFXAreaVoidContainer : public VFXProjectileContainer {
public:
    void InitializeVfx() override {}
    void Play() override;
};

} // namespace Cindral::Dungeon::Effects
