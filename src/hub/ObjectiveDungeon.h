#pragma once

#include "hub/Objective.h"

namespace Cindral::Hub {

// An objective of the exploration map, as opposed to one of a battle room: it is started from
// the moment the map exists.
class ObjectiveDungeon : public Dungeon::Exploration::Objective {
};

} // namespace Cindral::Hub
