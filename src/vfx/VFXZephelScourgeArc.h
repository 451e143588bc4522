#pragma once

#include "vfx/VFXLightningArc.h"

namespace Cindral::Dungeon::Effects {

// The Zephel scourge's short bolt, authored 1.391 units long.
class VFXZephelScourgeArc : public VFXLightningArc {
public:
    static constexpr float kScourgeLength = 1.391f;

    VFXZephelScourgeArc() : VFXLightningArc(kScourgeLength) {}
};

} // namespace Cindral::Dungeon::Effects
