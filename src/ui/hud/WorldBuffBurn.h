#pragma once

#include "ui/hud/WorldBuffObjectVFX.h"

namespace Cindral::Dungeon::UI {

// The burn buff's effect on its unit.
class WorldBuffBurn : public WorldBuffObjectVFX {};

} // namespace Cindral::Dungeon::UI
