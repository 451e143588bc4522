#pragma once

#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class EquipmentBehaviourBreakable;
class EquipmentBehaviourConsumable;
class EquipmentBehaviourVessant;
class IEquipment;
class ISkill;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::UnitTurn::Tasks {

// One use of a skill that belongs to an item: the item counts the uses, its weapon spirit rises
// (and switches the skill's form), its stock gives the items the skill consumes, and a skill
// that breaks or repairs sets the item's broken flag. An item without one of these behaviours
// skips that part; no item, nothing.
class TaskIEquipmentUse : public Blackbox::Tasks::TaskItem<std::shared_ptr<Data::IEquipment>> {
public:
    TaskIEquipmentUse(std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Data::ISkill> skill, int nbUse);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // Each takes the item's behaviour of that kind, or none.
    virtual Brasswick::Engine::Routine Vessant(std::shared_ptr<Data::EquipmentBehaviourVessant> vessant);
    virtual Brasswick::Engine::Routine Consumable(std::shared_ptr<Data::EquipmentBehaviourConsumable> consumable);
    virtual Brasswick::Engine::Routine Breakable(std::shared_ptr<Data::EquipmentBehaviourBreakable> breakable);

    std::shared_ptr<Data::ISkill> skill;
    int nbUse;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
