/*
 * Fires a zone for the unit that set it off. After the checks it queues the trigger action, hides
 * the zone, and runs the effect the zone supplies as a child, between the showing and hiding of a
 * banner when one is due.
 */
#include "tasks/interactive/TaskIAreaTriggerTrigger.h"

#include "actions/ActionIAreaTriggerTrigger.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeSkillable.h"
#include "entities/NodePlayer.h"
#include "helpers/SearchIAreaTriggerConstraints.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/ITaskIAreaTrigger.h"
#include "tasks/interactive/TaskIAreaTriggerDeactive.h"
#include "timelines/StepUITurnVexilHide.h"
#include "timelines/StepUITurnVexilShow.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

constexpr const char* kSuspectActivity = "UI/VexilDetectSuspectActivity";

bool OfThePlayer(const Entities::INodeSkillable* unit)
{
    const Entities::NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
    // Testing both pointers keeps a unit without a player from matching when there is no Cindral
    // either.
    return unit && cindral && unit->GetNodePlayer() == cindral;
}

} // namespace

Brasswick::Engine::Routine TaskIAreaTriggerTrigger::Execute()
{
    using Config::SearchIAreaTriggerConstraints;
    if (!item || SearchIAreaTriggerConstraints::IsProtected(item)) co_return;
    // The zone's own state is checked first, then whether it accepts this unit; a refusal leaves
    // it visible and untriggered.
    if (!SearchIAreaTriggerConstraints::CanBeTriggered(item) || !item->CanBeTriggeredBy(nodeSkillable)) co_return;

    // Queued before the test for something to trigger, so a zone without an effect is still
    // marked.
    AddAction(std::make_shared<Actions::ActionIAreaTriggerTrigger>(item));
    std::shared_ptr<Blackbox::Tasks::ITask> hide = std::make_shared<TaskIAreaTriggerDeactive>(item);
    co_yield Task::Execute(std::move(hide));
    // A zone with nothing left to do stays triggered.
    if (!item->HasSomethingToTrigger()) co_return;

    // Decided once and kept, so the show and hide steps stay paired even if the effect changes the
    // zone or the unit.
    const bool banner = item->ActiveVexilActivityUI() && OfThePlayer(nodeSkillable);
    if (banner) {
        // Without a translation the key itself is shown.
        const std::string text =
            Brasswick::Engine::LocalizationManager::GetTranslation(kSuspectActivity).value_or(std::string(kSuspectActivity));
        AppendStep(std::make_shared<Timelines::StepUITurnVexilShow>(text));
    }
    // The zone may return no effect; a banner is then shown and hidden with nothing between.
    if (std::shared_ptr<ITaskIAreaTrigger> effect = item->Trigger()) {
        // The unit must be set before the child runs, as a ground trap's task ends at once without
        // one.
        effect->SetINodeSkillable(nodeSkillable);
        std::shared_ptr<Blackbox::Tasks::ITask> child = std::move(effect);
        co_yield Task::Execute(std::move(child));
    }
    if (banner) AppendStep(std::make_shared<Timelines::StepUITurnVexilHide>());
}

} // namespace Cindral::Dungeon::Interactive::Tasks
