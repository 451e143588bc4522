#pragma once

#include "entities/AreaCellTrigger.h"

namespace Cindral::Dungeon::Entities {

class INodeControllable;

// An enemy's opportunity attack on a unit leaving its reach: it always has something to
// trigger. Firing it (the opportunity attack) comes with the opportunity skill work.
class AreaOpportunityTrigger : public AreaCellTrigger {
public:
    AreaOpportunityTrigger(INodeControllable* attacker, INodeControllable* target, Grids::GridNode* cell)
        : AreaCellTrigger(cell), attacker(attacker), target(target)
    {
    }

    bool HasSomethingToTrigger() const override { return true; }

    INodeControllable* GetAttacker() const { return attacker; }
    INodeControllable* GetTarget() const { return target; }

private:
    INodeControllable* attacker;
    INodeControllable* target;
};

} // namespace Cindral::Dungeon::Entities
