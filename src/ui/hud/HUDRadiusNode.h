#pragma once

#include "ui/hud/HUDGridDecalElement.h"

namespace Cindral::Dungeon::UI {

// One cell of the range highlight: the reach and area cells of a skill being aimed and the
// deployment cells, coloured by the caller for each cell shown.
class HUDRadiusNode : public HUDGridDecalElement {};

} // namespace Cindral::Dungeon::UI
