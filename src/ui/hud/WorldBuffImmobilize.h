#pragma once

#include "ui/hud/WorldBuffObjectVFX.h"

namespace Cindral::Dungeon::UI {

// The immobilising buff's effect on its unit.
class WorldBuffImmobilize : public WorldBuffObjectVFX {};

} // namespace Cindral::Dungeon::UI
