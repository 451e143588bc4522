#pragma once

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {
class ITaskIEquipmentBehaviour;
}

namespace Cindral::Dungeon::Data {

// An equipment behaviour that acts at the end of its owner's turn, through the task it hands
// out. No behaviour kind answers it yet.
class IEquipmentBehaviourTriggerEndTurnOwner {
public:
    virtual ~IEquipmentBehaviourTriggerEndTurnOwner() = default;
    virtual std::shared_ptr<UnitTurn::Tasks::ITaskIEquipmentBehaviour> GetTask() = 0;
};

} // namespace Cindral::Dungeon::Data
