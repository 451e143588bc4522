#pragma once

#include "entities/AreaTriggerData.h"

namespace Cindral::Dungeon::Entities {

// A ground trap's record: the shared fields only.
class AreaTriggerGroundTrapData : public AreaTriggerData {};

} // namespace Cindral::Dungeon::Entities
