#pragma once

#include "ai/SelectLoneliestTarget.h"

namespace Cindral::Dungeon::AI {

// The same choice as SelectLoneliestTarget, under the name the trees over every enemy use.
class SelectLoneliestTargetFromAll : public SelectLoneliestTarget {};

} // namespace Cindral::Dungeon::AI
