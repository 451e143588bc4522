#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart vipristle's shot: flies and plays as its template says (speed, duration).
class VFXGlimmartVipristleContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
