#pragma once

#include "ai/ActionTask.h"

namespace Cindral::Dungeon::AI {

// Runs nothing and succeeds once the timeline has played out: a tree's last word on a turn whose
// end is taken care of elsewhere.
class ActionEndTurn : public ActionTask {
};

} // namespace Cindral::Dungeon::AI
