/*
 * Decides what follows a played skill: the unit gets control back if it is still active and alive,
 * otherwise the task that ends its turn runs. The public Execute lets only a controllable unit of
 * the current Cindral player through to the overload that makes this choice. CheckNoMoreActions
 * runs before it and may show a tutorial popup first.
 */
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

#include "data/ISkill.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/StoryLibrary.h"
#include "helpers/SearchINodeControllableConstraints.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeControllableControl.h"
#include "ui/StoryDialog.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

Saves::SaveDataStarholdStory::TutorialStatePtr NoMoreActionsState()
{
    const Saves::SaveState* state = Saves::SaveManager::Get();
    if (!state || !state->dataStarhold || !state->dataStarhold->story) return nullptr;
    return state->dataStarhold->story->tutoBattleNoMoreActions;
}

} // namespace

TaskINodeSkillableSkillEnd::TaskINodeSkillableSkillEnd(Entities::INodeSkillable* owner, Data::ISkill* played)
    : TaskItem(owner),
      skill(played ? played->GetHandle() : std::weak_ptr<Data::ISkill* const>())
{
}

Brasswick::Engine::Routine TaskINodeSkillableSkillEnd::Execute()
{
    const Entities::NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
    // The null test on cindral matters: without it, a unit with no player would equal a missing
    // one and pass.
    if (!item || !cindral || item->GetNodePlayer() != cindral) co_return;
    auto* unit = dynamic_cast<Entities::INodeControllable*>(item);
    if (!unit) co_return;
    co_yield Execute(unit);
}

Brasswick::Engine::Routine TaskINodeSkillableSkillEnd::Execute(Entities::INodeControllable* unit)
{
    co_yield CheckNoMoreActions(unit);
    // Tested after the popup has ended, so the choice rests on the unit's state at that moment.
    if (Config::SearchINodeControllableConstraints::ActiveAlive(unit)) {
        co_yield Task::Execute(std::make_shared<TaskINodeControllableControl>(unit));
    } else {
        co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteEnd>());
    }
}

Brasswick::Engine::Routine TaskINodeSkillableSkillEnd::CheckNoMoreActions(Entities::INodeControllable* unit)
{
    const auto state = NoMoreActionsState();
    // Without a loaded story there is no state to mark, so no popup is shown.
    if (!state || state->isEnded) co_return;
    // A unit that fails this test is about to have its turn ended by the caller, so the hint is
    // left out.
    if (!Config::SearchINodeControllableConstraints::ActiveAlive(unit)) co_return;
    if (!Entities::INodeSkillableExtension::HasNoMoreAction(unit, false)) co_return;
    const Entities::StoryLibrary* library = Entities::StoryLibrary::Instance();
    const auto dialog = library ? library->TutoBattleNoMoreActions() : nullptr;
    if (!dialog) co_return;
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskTutorialPopup>(
        Battle::Tasks::TaskTutorialPopup::POSITION::MIDDLE, dialog->messages, state, 0.0f));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
