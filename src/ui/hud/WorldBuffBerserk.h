#pragma once

#include "ui/hud/WorldBuffObjectVFX.h"

namespace Cindral::Dungeon::UI {

// The berserk buff's effect on its unit.
class WorldBuffBerserk : public WorldBuffObjectVFX {};

} // namespace Cindral::Dungeon::UI
