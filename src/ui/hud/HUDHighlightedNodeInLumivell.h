#pragma once

#include "ui/hud/HUDGridDecalElement.h"

namespace Cindral::Dungeon::UI {

// One cell lit while the data-net overlay is on.
class HUDHighlightedNodeInLumivell : public HUDGridDecalElement {};

} // namespace Cindral::Dungeon::UI
