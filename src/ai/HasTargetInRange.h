#pragma once

#include "ai/HasTarget.h"

namespace Cindral::Dungeon::AI {

// Whether the chosen plan's target is still in reach of the skill from where the unit stands.
// Each evaluation appends what the search finds to the node's list, which only a new start
// empties: a second evaluation in one run holds every target twice.
class HasTargetInRange : public HasTarget {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
    void GetTargetActions();
};

} // namespace Cindral::Dungeon::AI
