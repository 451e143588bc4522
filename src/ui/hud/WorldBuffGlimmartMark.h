#pragma once

#include "ui/hud/WorldBuffObjectVFX.h"

namespace Cindral::Dungeon::UI {

// The mark buff's effect on its unit.
class WorldBuffGlimmartMark : public WorldBuffObjectVFX {};

} // namespace Cindral::Dungeon::UI
