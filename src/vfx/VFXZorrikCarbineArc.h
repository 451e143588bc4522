#pragma once

#include "vfx/VFXLightningArc.h"

namespace Cindral::Dungeon::Effects {

// The Zorrik carbine's bolt: its object is off from its creation, so the bolt stays unseen
// through the charge, and comes on when the bolt is launched.
class VFXZorrikCarbineArc : public VFXLightningArc {
public:
    void ResetData() override;
    void LaunchProjectile() override;
};

} // namespace Cindral::Dungeon::Effects
