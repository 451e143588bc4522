/*
 * Sets up a node that enters play, with one overload per component kind. The skillable overload
 * does the most: it adds the skill initialisation, then walks the behaviours of gear and skills
 * and yields one add task for each buff they grant, to the side or to the unit. The destroyable
 * overload frames an optional HUD step with two life tasks, and the awakable one picks between
 * waking and sleeping. The others pass their component to a single task.
 */
#include "tasks/buffs/TaskNodeInit.h"

#include "actions/ActionINodeSkillableInit.h"
#include "data/Buff.h"
#include "data/BuffPlayer.h"
#include "data/EquipmentBehaviourOwnerBuffable.h"
#include "data/EquipmentBehaviourOwnerPlayerBuffable.h"
#include "data/EquipmentContainer.h"
#include "data/SkillBehaviourOwnerBuffableInitialize.h"
#include "data/SkillContainer.h"
#include "entities/INodeAwakable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeMites.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/buffs/TaskINodeTacticalPointRefresh.h"
#include "tasks/buffs/TaskNodeKyrathiForgewrightInit.h"
#include "tasks/buffs/TaskNodePlayerBuffAdd.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskINodeAwakableActivate.h"
#include "tasks/interactive/TaskINodeAwakableDeactivate.h"
#include "tasks/interactive/TaskNodeMiteInit.h"
#include "tasks/unitturn/TaskINodeDestroyableInit.h"
#include "tasks/unitturn/TaskINodeDestroyableUpdateLife.h"
#include "timelines/StepHUDINodeDestroyableHealthUnreveal.h"
#include "timelines/StepINodeBuffableBuffListShow.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

// The order matters: side buffs are granted before the cast to a buffable unit, because that cast
// can end the method. Past it, gear buffs come before skill buffs.
Brasswick::Engine::Routine TaskNodeInit::Execute(Entities::INodeSkillable* component)
{
    AddAction(std::make_shared<Actions::ActionINodeSkillableInit>(component));
    // Side buffs go to the side, so a gear piece grants them whether or not its wearer holds buffs.
    Entities::NodePlayer* side = component->GetNodePlayer();
    for (const auto& behaviour :
         component->GetEquipments().GetEquipmentsBehaviour<Data::EquipmentBehaviourOwnerPlayerBuffable>()) {
        if (!behaviour) continue;
        for (const auto& buff : behaviour->GetBuffs()) {
            // The side is not tested here; given a null one, TaskNodePlayerBuffAdd leaves after
            // its first add task and spreads nothing to units.
            co_yield Task::Execute(std::make_shared<TaskNodePlayerBuffAdd>(side, buff));
        }
    }
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(component);
    // A skillable node that can't hold buffs has no use for the buff list or the unit buffs below.
    if (!buffable) co_return;
    // The step that shows the buff list is appended before the first unit buff is yielded.
    AppendStep(std::make_shared<Timelines::StepINodeBuffableBuffListShow>(buffable));
    for (const auto& behaviour :
         component->GetEquipments().GetEquipmentsBehaviour<Data::EquipmentBehaviourOwnerBuffable>()) {
        if (!behaviour) continue;
        for (const auto& buff : behaviour->GetBuffs()) {
            co_yield Task::Execute(std::make_shared<TaskINodeBuffableAdd>(buffable, buff));
        }
    }
    // Skills grant buffs through their own behaviour type, and each goes through the same unit add
    // task as those from gear. A buff granted by both is yielded twice; nothing here merges
    // duplicates.
    for (const auto& behaviour : component->GetSkills().GetSkillsBehaviour<Data::SkillBehaviourOwnerBuffableInitialize>()) {
        if (!behaviour) continue;
        for (const auto& buff : behaviour->GetBuffs()) {
            co_yield Task::Execute(std::make_shared<TaskINodeBuffableAdd>(buffable, buff));
        }
    }
}

Brasswick::Engine::Routine TaskNodeInit::Execute(Entities::INodeDestroyable* component)
{
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableInit>(component));
    auto* owner = dynamic_cast<Entities::INodePlayer*>(component);
    // A destroyable node that is no INodePlayer has a null owner and skips this test, as
    // IsScannable needs the owner. The health is hidden for a node that can be scanned but has not
    // been yet.
    if (owner && Entities::INodePlayerExtensions::IsScannable(owner) &&
        !Entities::INodeDestroyableExtensions::IsScanned(component)) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthUnreveal>(component));
    }
    // Runs whether or not the health was hidden, and after that step has been appended.
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableUpdateLife>(component));
}

Brasswick::Engine::Routine TaskNodeInit::Execute(Entities::INodeAwakable* component)
{
    // Without a gauge the mission is calm: only objects of the lowest level wake.
    const auto& gauge = Exploration::DungeonManager::dungeonAwakeGauge;
    const auto alarm = gauge ? static_cast<int>(gauge->GetCurrentAlarmLevel()) : 0;
    // The levels are compared as plain integers and equality wakes the object. With alarm 2,
    // objects of level 0, 1 and 2 are activated and one of level 3 is deactivated; with no gauge
    // the alarm is 0, so level 1 already fails 0 >= 1.
    if (alarm >= static_cast<int>(component->GetAwakeLevel())) {
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeAwakableActivate>(component));
    } else {
        // The object is deactivated explicitly, so either branch yields a task that sets its
        // state.
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeAwakableDeactivate>(component));
    }
}

Brasswick::Engine::Routine TaskNodeInit::Execute(Entities::INodeTacticalPointCollectable* component)
{
    co_yield Task::Execute(std::make_shared<TaskINodeTacticalPointRefresh>(component));
}

Brasswick::Engine::Routine TaskNodeInit::Execute(Entities::NodeMites* component)
{
    co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskNodeMiteInit>(component));
}

Brasswick::Engine::Routine TaskNodeInit::Execute(Entities::NodeKyrathiForgewright* component)
{
    co_yield Task::Execute(std::make_shared<TaskNodeKyrathiForgewrightInit>(component));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
