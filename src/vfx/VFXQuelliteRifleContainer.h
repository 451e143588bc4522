#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Quellite rifle's shot: flies and plays as its template says (speed, duration).
class VFXQuelliteRifleContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
