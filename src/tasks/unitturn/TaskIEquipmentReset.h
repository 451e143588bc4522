#pragma once

#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class EquipmentBehaviourVessant;
class IEquipment;
class IEquipmentBehaviour;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// At battle start and end, for each of the unit's items from the last to the first: the item's
// turn uses go back to 0, and a weapon spirit goes back to level 0 with the unit's skills of that
// item in their calm form.
class TaskIEquipmentReset : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*> {
public:
    explicit TaskIEquipmentReset(Entities::INodeSkillable* nodeSkillable);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // A weapon spirit (or a kind derived from it) is reset; other behaviours hold nothing to.
    void Reset(const std::shared_ptr<Data::IEquipment>& equipment,
               const std::shared_ptr<Data::IEquipmentBehaviour>& behaviour);
    void Reset(const std::shared_ptr<Data::IEquipment>& equipment,
               const std::shared_ptr<Data::EquipmentBehaviourVessant>& vessant);
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
