/*
 * Names the shared value for a single MiteDestination, held by shared_ptr so that copies of the
 * pointer refer to one object.
 */
#pragma once

#include "platform/behaviour/SharedValue.h"

#include <memory>

namespace Cindral::Dungeon::AI {

class MiteDestination;

using SharedMiteDestination = Brasswick::Engine::SharedValue<std::shared_ptr<MiteDestination>>;

} // namespace Cindral::Dungeon::AI
