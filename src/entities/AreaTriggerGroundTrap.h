#pragma once

#include "entities/AreaTrigger.h"

namespace Cindral::Dungeon::Entities {

// A trigger zone laid as a trap on the floor, in its least form: the zone and its data; the
// trap's effect comes with the interactive objects work.
class AreaTriggerGroundTrap : public AreaTrigger {};

} // namespace Cindral::Dungeon::Entities
