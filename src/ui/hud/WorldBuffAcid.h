#pragma once

#include "ui/hud/WorldBuffObjectVFX.h"

namespace Cindral::Dungeon::UI {

// The acid buff's effect on its unit.
class WorldBuffAcid : public WorldBuffObjectVFX {};

} // namespace Cindral::Dungeon::UI
