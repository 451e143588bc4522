#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The warriors' nerrow shredder bolt: flies and plays as its template says (speed, duration).
class VFXNerrowShredderContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
