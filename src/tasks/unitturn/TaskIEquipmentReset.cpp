#include "tasks/unitturn/TaskIEquipmentReset.h"

#include "actions/ActionIEquipmentReset.h"
#include "data/EquipmentBehaviourSkillable.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourVessant.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"
#include "gameeffects/GameEffectEquipmentBehaviourVessantReset.h"

#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskIEquipmentReset::TaskIEquipmentReset(Entities::INodeSkillable* nodeSkillable) : TaskItem(nodeSkillable) {}

Brasswick::Engine::Routine TaskIEquipmentReset::Execute()
{
    if (!item) co_return;
    // A copy: the reset must not depend on the container staying as it is while actions run.
    const Data::EquipmentContainer::Equipments equipments = item->GetEquipments().Gets();
    for (auto it = equipments.rbegin(); it != equipments.rend(); ++it) {
        const std::shared_ptr<Data::IEquipment>& equipment = *it;
        if (!equipment) continue;
        AddAction(std::make_shared<Actions::ActionIEquipmentReset>(equipment));
        const auto behaviours = equipment->GetBehaviours().Gets();
        for (const auto& behaviour : behaviours) Reset(equipment, behaviour);
    }
}

void TaskIEquipmentReset::Reset(const std::shared_ptr<Data::IEquipment>& equipment,
                                const std::shared_ptr<Data::IEquipmentBehaviour>& behaviour)
{
    if (auto vessant = std::dynamic_pointer_cast<Data::EquipmentBehaviourVessant>(behaviour)) Reset(equipment, vessant);
}

void TaskIEquipmentReset::Reset(const std::shared_ptr<Data::IEquipment>& equipment,
                                const std::shared_ptr<Data::EquipmentBehaviourVessant>& vessant)
{
    if (!vessant) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectEquipmentBehaviourVessantReset>(equipment, vessant));
    if (!equipment->Get<Data::EquipmentBehaviourSkillable>()) return;
    for (const auto& skill : item->GetSkills().GetAllSkills()) {
        if (!skill || skill->GetEquipment() != equipment.get()) continue;
        if (const auto pair = skill->Get<Data::SkillBehaviourVessant>()) skill->UpdateSkill(pair->GetBaseSkill());
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
