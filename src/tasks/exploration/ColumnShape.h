#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Exploration {

// A column layout of the exploration map. Here: the marker of the column templates the map registry picks from.
class ColumnShape : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::Exploration
