#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The end of a unit's turn for its equipment: every item's end-of-turn behaviours run their
// tasks (items and behaviours from the last to the first), then every item's uses in the turn
// go back to 0.
class TaskIEquipmentEndTurn : public Blackbox::Tasks::Task {
public:
    explicit TaskIEquipmentEndTurn(Entities::INodeSkillable* nodeSkillable);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    Brasswick::Engine::Routine Owner(Entities::INodeSkillable* owner);
    // The tentacle-limb moment of a turn's end: a hook with no work yet.
    Brasswick::Engine::Routine Tendrach(Entities::INodeControllable* controllable);

    std::string AddToStringInfo() const override;

    Entities::INodeSkillable* nodeSkillable = nullptr;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
