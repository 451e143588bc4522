#pragma once

#include "platform/behaviour/SharedValue.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Grids {
class TargetAction;
}

namespace Cindral::Dungeon::AI {

// The plans a search found; filters change the list in place.
using SharedListTargetAction = Brasswick::Engine::SharedValue<std::vector<std::shared_ptr<Grids::TargetAction>>>;

} // namespace Cindral::Dungeon::AI
