#pragma once

#include "platform/behaviour/SharedValue.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetAction;
}

namespace Cindral::Dungeon::AI {

// One plan, shared by pointer: the node that reads it and the task built from it see the very
// result objects the writer stored.
using SharedTargetAction = Brasswick::Engine::SharedValue<std::shared_ptr<Grids::TargetAction>>;

} // namespace Cindral::Dungeon::AI
