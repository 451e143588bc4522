#pragma once

#include "data/Buff.h"

namespace Cindral::Dungeon::Data {

// The battlefield-optimisation skill's template; the skill reads its first damage and first
// critical modifier.
class BuffBattlefieldOptimization : public BuffClass<BuffBattlefieldOptimization> { };

} // namespace Cindral::Dungeon::Data
