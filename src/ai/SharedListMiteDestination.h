/*
 * Names the shared list of MiteDestination pointers; a forward declaration is enough because
 * shared_ptr accepts an incomplete type.
 */
#pragma once

#include "platform/behaviour/SharedValue.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::AI {

class MiteDestination;

using SharedListMiteDestination = Brasswick::Engine::SharedValue<std::vector<std::shared_ptr<MiteDestination>>>;

} // namespace Cindral::Dungeon::AI
