/*
 * Runs a turret's turn as a coroutine that queues display steps and, when there is something to
 * shoot at, waits on the turret's behaviour tree. HasTarget decides between the two branches, and
 * a turret without a tree component is moved to the no-target branch. The wait is a polling loop
 * fed by an end handler through a shared flag. The health bar is shown before the branches and
 * hidden after both, so each way out of the wait still reaches the hiding step.
 */
#include "tasks/interactive/TaskINodeInteractiveVexilTurretExecute.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "entities/ColorConstant.h"
#include "grid/TargetDestroyableSearch.h"
#include "localization/I2LocalizationManager.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepNodeVexilTurretStartRotate.h"
#include "timelines/StepNodeVexilTurretStopRotate.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

// Accepts null, because HasTarget reports a null turret through the same error path as one without
// a skill.
std::string Describe(const Entities::NodeVexilTurret* turret)
{
    const auto* object = turret ? turret->GetGameObject() : nullptr;
    return "Turret " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

} // namespace

bool TaskINodeInteractiveVexilTurretExecute::CanExecute(Entities::INodeInteractive* /*turret*/)
{
    return true;
}

bool TaskINodeInteractiveVexilTurretExecute::HasTarget(Entities::NodeVexilTurret* turret)
{
    // Each lookup passes null on to the next, so a null turret, no skills, no such skill or no
    // default rule all end in the single check below.
    Data::SkillContainer* skills = turret ? turret->FindSkills() : nullptr;
    const std::shared_ptr<Data::ISkill> skill = skills ? skills->Get(Data::SkillBehaviourTag::TAG::NERROW_SHREDDER) : nullptr;
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!rule) {
        Brasswick::Engine::Log::Error(Describe(turret) + " has no NERROW_SHREDDER skill with a targeting rule: it cannot fire");
        return false;
    }
    Grids::TargetDestroyableSearch search(turret, rule);
    search.SetDisableAggroMelee();
    search.SearchTarget(false);
    return !search.GetTargets().empty();
}

Brasswick::Engine::Routine TaskINodeInteractiveVexilTurretExecute::Execute()
{
    if (!nodeInteractive) co_return;
    Entities::NodeVexilTurret* turret = nodeInteractive;
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(turret, -1.0f));

    // Settled before the sweep is stopped: the stop and start steps are queued only in the branch
    // that really hands over to the tree.
    bool target = HasTarget(turret);
    auto* component = turret->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
    if (target && !component) {
        Brasswick::Engine::Log::Error(Describe(turret) + " has no behaviour-tree component: it cannot fire");
        target = false;
    }

    if (target) {
        AppendStep(std::make_shared<Timelines::StepNodeVexilTurretStopRotate>(turret));
        // The tree is the turret's: it may go with the turret while the wait runs.
        Brasswick::Engine::ObjectRef<Brasswick::Engine::BehaviourTree> tree = component;
        behaviorEnded = false;
        // The handler owns its mark: a task stopped while it waits leaves nothing dangling.
        auto ended = std::make_shared<bool>(false);
        // Subscribed before the tree is enabled, so an end reported during EnableBehaviour itself
        // is still caught and the loop below is not entered.
        const Brasswick::Engine::BehaviourTree::HandlerId subscription =
            component->SubscribeEnd([ended](Brasswick::Engine::BehaviourTree&, Brasswick::Engine::TaskStatus) { *ended = true; });
        component->EnableBehaviour();
        float waited = 0.0f;
        // The flag is copied and tested first in each pass, so a tree that has ended and is no
        // longer running counts as ended, not as stopped early. After either break behaviorEnded
        // stays false.
        while (!(behaviorEnded = *ended)) {
            Brasswick::Engine::BehaviourTree* live = tree.Get();
            if (!live || !live->Enabled() || !live->IsRunning()) {
                Brasswick::Engine::Log::Error(Describe(turret) + ": its behaviour tree stopped before it ended; the turret sweeps again");
                break;
            }
            // The limit must be exceeded, not just reached: with frames of 0.5 s, waited is 30.0
            // after 60 passes and the loop goes on, and at 30.5 the tree is disabled.
            if (waited > TREE_TIME_LIMIT) {
                Brasswick::Engine::Log::Error(Describe(turret) + ": its behaviour tree ran for more than 30 s; it is stopped");
                live->DisableBehaviour();
                break;
            }
            waited += Brasswick::Engine::Time::DeltaTime();
            co_yield nullptr;
        }
        // All three ways out of the loop come through here; the reference is resolved again
        // because the tree may be gone by now.
        if (Brasswick::Engine::BehaviourTree* live = tree.Get()) live->UnsubscribeEnd(subscription);
        AppendStep(std::make_shared<Timelines::StepNodeVexilTurretStartRotate>(turret));
    } else {
        auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(turret, NO_TARGET_DURATION);
        text->SetLine1(Boot::I2LocalizationManager::TranslateAndFormat(NO_TARGET_TERM, {}), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        AppendStep(text);
    }
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(turret));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
