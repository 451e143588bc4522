#pragma once

#include "vfx/VFXLightningArc.h"

namespace Cindral::Dungeon::Effects {

// The bolt by which an enemy grants its buff to the unit that receives it.
class VFXGeneratorArc : public VFXLightningArc {
public:
    VFXGeneratorArc() : VFXLightningArc(kLength) {}
};

} // namespace Cindral::Dungeon::Effects
