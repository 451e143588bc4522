#pragma once

#include "entities/AreaCellTrigger.h"

namespace Cindral::Dungeon::Entities {

class INodeControllable;

// An enemy's opportunity attack on a unit leaving its reach: it always has something to
// trigger, and firing it runs the attacker's opportunity attack on the target.
class AreaOpportunityTrigger : public AreaCellTrigger {
public:
    AreaOpportunityTrigger(INodeControllable* attacker, INodeControllable* target, Grids::GridNode* cell)
        : AreaCellTrigger(attacker, target, cell), attacker(attacker), target(target)
    {
    }

    bool HasSomethingToTrigger() const override { return true; }
    std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> Trigger() override;

    INodeControllable* GetAttacker() const { return attacker; }
    INodeControllable* GetTarget() const { return target; }

private:
    INodeControllable* attacker;
    INodeControllable* target;
};

} // namespace Cindral::Dungeon::Entities
