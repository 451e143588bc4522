#pragma once

#include "blackbox/TaskItem.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class NodeVexilProps;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The entry of a unit's control pass: the commander scans the enemy props it stands on, the
// battle is checked for its end, then the player (or the unit's behaviour tree) gets control.
// Every pass runs it afresh, which tears down the control layer of the pass before.
class TaskINodeControllableControl : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*> {
public:
    explicit TaskINodeControllableControl(Entities::INodeControllable* unit) : TaskItem(unit) {}

    Entities::INodeControllable* GetUnit() const { return item; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The end check's answer: nothing more once the battle is over.
    Brasswick::Engine::Routine OnEndChecked(bool isEnd);

    // The unscanned, destroyable props with a hack position under the commander, each once (two
    // positions under one unit must not pay twice), in the props' order; none for a unit that is
    // not a commander. Execute skips one that a scan before it has marked by its turn.
    std::vector<Entities::NodeVexilProps*> GetScannables() const;

private:
    void UpdateWeaponSpirits();
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
