#pragma once

#include "vfx/VFXTalvicFlammerFlammer.h"

namespace Cindral::Dungeon::Effects {

// The Brazimor combustor's jet: the Talvic flamer's, its near cone grown in 0.2 s.
class VFXBrazimorCombustorFlammer : public VFXTalvicFlammerFlammer {
public:
    VFXBrazimorCombustorFlammer() : VFXTalvicFlammerFlammer(0.2f) {}
};

} // namespace Cindral::Dungeon::Effects
