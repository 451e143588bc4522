#include "tasks/unitturn/TaskIEquipmentEndTurn.h"

#include "actions/ActionIEquipmentResetNbUseInTurn.h"
#include "blackbox/BlackboxText.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "data/IEquipmentBehaviourTriggerEndTurnOwner.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "tasks/unitturn/ITaskIEquipmentBehaviour.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskIEquipmentEndTurn::TaskIEquipmentEndTurn(Entities::INodeSkillable* nodeSkillable) : nodeSkillable(nodeSkillable) {}

Brasswick::Engine::Routine TaskIEquipmentEndTurn::Execute()
{
    if (!nodeSkillable) co_return;
    co_yield Tendrach(dynamic_cast<Entities::INodeControllable*>(nodeSkillable));
    co_yield Owner(nodeSkillable);
    // A copy: the behaviour tasks above may change what the unit carries.
    const Data::EquipmentContainer::Equipments equipments = nodeSkillable->GetEquipments().Gets();
    for (auto it = equipments.rbegin(); it != equipments.rend(); ++it) {
        if (*it) AddAction(std::make_shared<Actions::ActionIEquipmentResetNbUseInTurn>(*it));
    }
}

Brasswick::Engine::Routine TaskIEquipmentEndTurn::Tendrach(Entities::INodeControllable*)
{
    co_return;
}

Brasswick::Engine::Routine TaskIEquipmentEndTurn::Owner(Entities::INodeSkillable* owner)
{
    const Data::EquipmentContainer::Equipments equipments = owner->GetEquipments().Gets();
    for (auto item = equipments.rbegin(); item != equipments.rend(); ++item) {
        if (!*item) continue;
        const Data::EquipmentBehaviourContainer::Behaviours behaviours = (*item)->GetBehaviours().Gets();
        for (auto behaviour = behaviours.rbegin(); behaviour != behaviours.rend(); ++behaviour) {
            auto* trigger = dynamic_cast<Data::IEquipmentBehaviourTriggerEndTurnOwner*>(behaviour->get());
            if (!trigger) continue;
            std::shared_ptr<ITaskIEquipmentBehaviour> task = trigger->GetTask();
            if (!task) continue;
            task->SetEquipmentBehaviour(*item, *behaviour);
            co_yield Task::Execute(task);
        }
    }
}

std::string TaskIEquipmentEndTurn::AddToStringInfo() const
{
    return nodeSkillable ? Blackbox::BlackboxText::Describe(*nodeSkillable) : std::string();
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
