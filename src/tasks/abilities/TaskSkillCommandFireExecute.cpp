/*
 * Plays the commander's order, then makes the troops in range attack the target in turn. The order
 * itself is a run of queued steps, while each attack is a task of its own that this routine waits
 * for. The troops come from a search made here, not from the list the aim built, and TroopOf
 * filters out results that are not troops able to use skills. The skill end runs last, after the
 * timeline has emptied, whether or not a troop fired.
 */
#include "tasks/abilities/TaskSkillCommandFireExecute.h"

#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/TaskConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/Node.h"
#include "entities/NodeUtils.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/attacks/TaskSkillBrulgothTorsionCannonExecute.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
using Extension = Entities::INodeSkillableExtension;
using Constraints = Config::SearchINodeDestroyableConstraints;
constexpr const char* kOrderSound = "event:/UI/UI_ARMES_et_UTILITIES/M_UI_ThePactOfTheMachine_USE";
constexpr float kCameraTolerance = 2.0f;
constexpr float kOrderWait = 1.2f;

// The troop of a result, as the unit that fires; null for any other unit.
Entities::INodeSkillable* TroopOf(const std::shared_ptr<Grids::TargetDestroyableInfo>& info)
{
    Entities::INodeDestroyable* found = info ? info->GetTarget() : nullptr;
    return found && Entities::INodeExtensions::IsTroop(found) ? dynamic_cast<Entities::INodeSkillable*>(found) : nullptr;
}
} // namespace

Brasswick::Engine::Routine TaskSkillCommandFireExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    if (!owner || !target) co_return;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    // Copied once before the volley, so the camera and the commander's turn use the same point
    // whatever happens to the target later.
    const glm::vec3 aimed = target->GetCenterPosition();
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kOrderSound));
    AppendStep(AbilitySteps::CameraCentre(aimed, kCameraTolerance));
    AppendStep(AbilitySteps::LookAt(owner, aimed, false, false));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Command));
    AppendStep(AbilitySteps::Wait(kOrderWait));

    // The troops are counted by where they stand now.
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    // Without a targeting rule no troop fires, but the skill has been paid by then and is still
    // ended below.
    if (rule) {
        Grids::TargetDestroyableSearch searchTroops(owner, rule);
        searchTroops.SearchTarget(false);
        const auto results = searchTroops.GetTargets();
        // A first pass marks the troops that can hit the target, so that the effects are queued
        // together ahead of the first attack.
        for (const auto& result : results) {
            Entities::INodeSkillable* troop = TroopOf(result);
            std::shared_ptr<Grids::TargetDestroyableInfo> info;
            if (troop && Extension::GetBestBaseAttackOn(troop, target, info) && info) {
                AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, troop));
            }
        }
        for (const auto& result : results) {
            Entities::INodeSkillable* skillableTroop = TroopOf(result);
            if (!skillableTroop) continue;
            std::shared_ptr<Grids::TargetDestroyableInfo> info;
            // Asked again at each troop's turn, because the attacks before it may have changed
            // what this troop can do. The info starts empty for each troop, so no result carries
            // over from the previous one.
            const auto skillToUse = Extension::GetBestBaseAttackOn(skillableTroop, target, info);
            if (!skillToUse || !info) continue;
            const auto behaviour = skillToUse->Get<Data::SkillBehaviourTask>();
            const auto task = behaviour ? behaviour->GetTaskAttackExecute() : nullptr;
            auto* targeted = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(task.get());
            const auto runnable = std::dynamic_pointer_cast<Blackbox::Tasks::ITask>(task);
            if (!task || !targeted || !runnable) continue;
            // This attack is given the skill's info at index 1 as researcher, or null if the skill
            // has no targeting behaviour; other attacks keep what the search set.
            if (dynamic_cast<Attacks::Tasks::TaskSkillBrulgothTorsionCannonExecute*>(task.get())) {
                const auto cannon = skillToUse->Get<Data::SkillBehaviourTarget>();
                info->SetResearcher(cannon ? cannon->GetInfo(1) : nullptr);
            }
            // The target and the attack type must be in place before the task runs, since the
            // routine waits here until the attack is over.
            targeted->AddTargetInfo(info);
            task->SetAttackType(Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE::SPECIAL);
            co_yield Task::Execute(runnable);
            Entities::Node* node = target->Get();
            // Looked up first, so that the death checks below are skipped for a target whose node
            // has left the search list.
            const bool gone = !node || !Config::Search::Nodes.Contains(node);
            // A dead target that can be revived does not stop the volley. With three marked
            // troops, if the second kills the target for good, the third never fires although it
            // showed the effect.
            if (gone || (Constraints::Dead(target) && !Constraints::Revivable(target))) break;
            co_yield Blackbox::WaitUntilTimelineEmpty::Default;
        }
    }
    // Also covers the break above, which leaves the loop before its own wait, so the last attack's
    // steps finish before the skill ends.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
