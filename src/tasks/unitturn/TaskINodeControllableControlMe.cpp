/*
 * Builds the player's control layer for one unit and takes it down again. Execute saves if due,
 * selects the unit, sets the contexts, installs the sub-tasks in a fixed order and ends with the
 * tutorials. Activate shows the bars and wires the input handlers; Deactivate undoes both. The
 * overlay key swaps a context layer and the active sub-task groups, and its two handlers first
 * check which context is on top, so a press or release at the wrong moment does nothing. The pause
 * window's choices arrive as events and start routines of their own.
 */
#include "tasks/unitturn/TaskINodeControllableControlMe.h"

#include "actions/ActionINodeControllableSelect.h"
#include "actions/ActionINodeControllableUnSelect.h"
#include "blackbox/ActionEmpty.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/StepGameContextAddLayer.h"
#include "blackbox/StepGameContextRemoveLayer.h"
#include "blackbox/StepGameContextReset.h"
#include "blackbox/StepInputContext.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillContainer.h"
#include "entities/INodeControllable.h"
#include "entities/INodePlayable.h"
#include "entities/NodeUtils.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchISkillConstraints.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "hub/ObjectiveBattle.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "saves/TaskSaveGame.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"
#include "tasks/exploration/TaskSkipBattle.h"
#include "tasks/exploration/TaskSkipTutorial.h"
#include "tasks/unitturn/TaskINodeControllableUiSkillCore.h"
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "tasks/unitturn/TaskUICanticle.h"
#include "tasks/unitturn/TaskUIControl.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "timelines/StepUIBtnTurnEndDisable.h"
#include "timelines/StepUICharactersDisable.h"
#include "timelines/StepUICharactersEnable.h"
#include "timelines/StepUIControlShow.h"
#include "timelines/StepUISkillsDisable.h"
#include "timelines/StepUISkillsEnable.h"
#include "timelines/StepUISkillsHide.h"
#include "timelines/StepUISkillsShow.h"
#include "ui/contexts/GameContextBattleControlMe.h"
#include "ui/contexts/GameContextBattleControlMeLumivell.h"
#include "ui/contexts/GameContextDungeonPauseMenu.h"
#include "ui/StoryDialog.h"
#include "ui/mission/UIManager.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputInterpreterToogleLumivell.h"
#include "ui/input/InputInterpreterUI.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using Blackbox::BlackboxManager;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Input::InputManager;
using SUBTASK_TYPE = Blackbox::Tasks::TaskConfig::SUBTASK_TYPE;
using Story = Saves::SaveDataStarholdStory;

// The saved story record of the current campaign, or null.
Story* CurrentStory()
{
    // The pointer returned is borrowed from the save state, so it is looked up on each call and
    // not kept.
    Saves::SaveState* state = Saves::SaveManager::Get();
    if (!state || !state->dataStarhold) return nullptr;
    return state->dataStarhold->story.get();
}

// Taking a pointer to member lets one null check on the story record serve all the tutorials.
Story::TutorialStatePtr StoryState(Story::TutorialStatePtr Story::* field)
{
    Story* story = CurrentStory();
    return story ? story->*field : nullptr;
}

// True when the context is on the top layer; false without a context system or context.
template <class T>
bool OnTopLayer()
{
    T* context = T::Instance();
    return context && GameContextSystem::Instance() && GameContextSystem::HasContext(context, -1);
}

// An active move aiming holding a chosen path ignores the overlay key.
bool MoveSelected()
{
    auto move = BlackboxManager::GetSubTask<TaskINodeSkillableSkillMovePrepare>(false);
    return move && move->hasMoveSelected;
}

} // namespace

// Subscribe(false) in Deactivate clears the flag, so after a normal teardown nothing is left to do
// here.
TaskINodeControllableControlMe::~TaskINodeControllableControlMe()
{
    // A layer dropped without its Deactivate must not leave its handlers behind.
    if (subscribed) Subscribe(false);
}

// Called from Initialize and again as the last step of Deactivate. The clearing is not limited to
// this task's handlers: whatever was wired on these two contexts before the call is lost, so other
// wiring has to come after Initialize.
void TaskINodeControllableControlMe::CleanEvents()
{
    UI::InputEvents::Clean();
    if (!InputManager::IsInitialized()) return;
    InputManager::CleanEvents<UI::InputContextControlSkill>();
    InputManager::CleanEvents<UI::InputContextControlUnit>();
}

Brasswick::Engine::Routine TaskINodeControllableControlMe::Initialize()
{
    CleanEvents();
    co_return;
}

// One flag drives the same list in both directions, so a handler added here is also removed. The
// overlay key is wired on the unit context alone, the menu and pause choices on the unit and skill
// contexts, so they answer during skill aiming too.
void TaskINodeControllableControlMe::Subscribe(bool add)
{
    // Set ahead of the early return, so the flag records the request even when there is no input
    // manager to wire to.
    subscribed = add;
    if (!InputManager::IsInitialized()) return;
    auto* lumivell = InputManager::Get<UI::InputContextControlUnit, UI::InputInterpreterToogleLumivell>();
    lumivell->OnDown.Wire(add, {this, &TaskINodeControllableControlMe::EventEnterLumivell});
    lumivell->OnUp.Wire(add, {this, &TaskINodeControllableControlMe::EventExitLumivell});
    for (UI::InputInterpreterUI* ui : {InputManager::Get<UI::InputContextControlUnit, UI::InputInterpreterUI>(),
                                       InputManager::Get<UI::InputContextControlSkill, UI::InputInterpreterUI>()}) {
        ui->OnBtnMenuClicked.Wire(add, {this, &TaskINodeControllableControlMe::OnBtnMenuClicked});
        ui->OnSkipTutorial.Wire(add, {this, &TaskINodeControllableControlMe::OnSkipTutorial});
        ui->OnSkipBattle.Wire(add, {this, &TaskINodeControllableControlMe::OnSkipBattle});
        ui->OnMissionCancel.Wire(add, {this, &TaskINodeControllableControlMe::OnMissionCancel});
    }
}

void TaskINodeControllableControlMe::AddObjectiveAction(bool activation)
{
    AddAction(activation ? Hub::ObjectiveBattle::GetCurrentActiveAction() : Hub::ObjectiveBattle::GetCurrentDeactiveAction());
}

void TaskINodeControllableControlMe::Activate()
{
    AppendStep(std::make_shared<Timelines::StepUISkillsShow>(item));
    AppendStep(std::make_shared<Timelines::StepUIControlShow>());
    AppendStep(std::make_shared<Timelines::StepUICharactersEnable>());
    AppendStep(std::make_shared<Timelines::StepUISkillsEnable>());
    // Steps and actions are handed over to be played, while this wires the handlers directly
    // within the call.
    Subscribe(true);
    AddObjectiveAction(true);
}

void TaskINodeControllableControlMe::Deactivate()
{
    AppendStep(std::make_shared<Timelines::StepUISkillsHide>(0.5f));
    AppendStep(std::make_shared<Timelines::StepUICharactersDisable>());
    AppendStep(std::make_shared<Timelines::StepUISkillsDisable>());
    AppendStep(std::make_shared<Timelines::StepUIBtnTurnEndDisable>());
    // Unwires directly in this call, ahead of appending the steps that reset the input and game
    // contexts.
    Subscribe(false);
    AddAction(std::make_shared<Actions::ActionINodeControllableUnSelect>(item));
    // The unit's keys have no context of their own from here until a later Execute sets
    // InputContextControlUnit again.
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<Brasswick::Input::InputContextNone>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextReset>());
    AddObjectiveAction(false);
    CleanEvents();
}

Brasswick::Engine::Routine TaskINodeControllableControlMe::Autosave()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    // Without a save state nothing is written and needAutosave stays as it was, so a later pass
    // can still save.
    if (!state) co_return;
    // This branch returns without touching needAutosave; each call saves, whatever the flag says.
    if (state->dataStarhold && state->dataStarhold->Settings().IronmanMod()) {
        Saves::TaskSaveGame::Autosave();
        co_return;
    }
    Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    if (turns && turns->needAutosave) {
        Saves::TaskSaveGame::Autosave();
        // Cleared with the save, so of four passes in one turn the first saves and the other three
        // do not, until the flag is set again.
        turns->needAutosave = false;
    }
}

Brasswick::Engine::Routine TaskINodeControllableControlMe::Execute()
{
    // Comes first, so the save is made before this layer has queued or installed anything.
    co_yield Autosave();

    AddAction(std::make_shared<Actions::ActionINodeControllableSelect>(item));
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<UI::InputContextControlUnit>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(UI::GameContextBattleControlMe::Instance(),
                                                                  GameContextIndex::MAIN));
    // Lets a frame pass between the selection and context steps above and the first sub-task.
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    co_yield Execute(std::make_shared<TaskINodeSkillableSkillMovePrepare>(item));
    auto* playable = dynamic_cast<Entities::INodePlayable*>(item);
    // Installed once per input context, so the bars have a task both in unit control and in skill
    // aiming.
    co_yield Execute(std::make_shared<TaskUIControl<UI::InputContextControlUnit>>(playable));
    co_yield Execute(std::make_shared<TaskUIControl<UI::InputContextControlSkill>>(playable));

    co_yield Execute(std::make_shared<TaskINodeSkillableLumivellVision>(item));
    // The overlay's task has just been installed and is switched off at once; EventEnterLumivell
    // turns it on when the key goes down.
    BlackboxManager::Deactivate(SUBTASK_TYPE::LUMIVELL);

    co_yield Execute(std::make_shared<TaskINodeControllableUiSkillCore>(item));
    co_yield Execute(std::make_shared<TaskUIEndTurn>(item));
    co_yield Execute(std::make_shared<TaskUICanticle>());

    // Comes last, so the popups appear when the sub-tasks have all been installed.
    co_yield BeginTurnTutorials();
}

// Offers the tutorials one after another: commander, troop, ranged unit held in melee, then a
// skill that costs points. The conditions do not exclude each other, so one turn can bring
// several. The first three pass the saved state on unread; only the last looks at isEnded itself.
Brasswick::Engine::Routine TaskINodeControllableControlMe::BeginTurnTutorials()
{
    using Entities::INodeExtensions;
    const Entities::StoryLibrary* library = Entities::StoryLibrary::Instance();
    // Runs the middle popup of the dialog with its saved state; nothing without the dialog.
    auto popup = [this](std::shared_ptr<Cindral::UI::StoryDialog> dialog, Story::TutorialStatePtr state) {
        return Execute(std::make_shared<Battle::Tasks::TaskTutorialPopup>(
            Battle::Tasks::TaskTutorialPopup::POSITION::MIDDLE,
            dialog ? dialog->messages : std::vector<::Cindral::Dungeon::UI::StoryManager::StoryMessage>{}, std::move(state), 0.0f));
    };
    // Dialogs are read before each co_yield: a conditional inside a suspending expression is
    // not safe with every compiler.
    if (INodeExtensions::IsForgewright(item) && library) {
        auto dialog = library->TutoBattleBeginTurnFORGEWRIGHT();
        co_yield popup(dialog, StoryState(&Story::tutoBattleBeginTurnFORGEWRIGHT));
    }
    if (INodeExtensions::IsTroop(item) && library) {
        auto dialog = library->tutoBattleBeginTurnTroop;
        co_yield popup(dialog, StoryState(&Story::tutoBattleBeginTurnTroop));
    }
    // The melee query finds nobody for a unit without an enabled ranged skill, so a hit means
    // a ranged unit held in melee.
    if (INodeExtensions::IsCindral(item) && library &&
        !::Cindral::Config::SearchINodeControllableFactory::GetMeleeAggro(item, item->GetGridNode()).empty()) {
        auto dialog = library->tutoBattleAggroInMelee;
        co_yield popup(dialog, StoryState(&Story::tutoBattleAggroInMelee));
    }

    Story::TutorialStatePtr cognition = StoryState(&Story::tutoBattleBeginTurnCanUseSkillCognition);
    // Tested before the loop, so the skills are not searched once this tutorial has ended.
    if (library && cognition && !cognition->isEnded) {
        for (const auto& skill : item->GetSkills().GetEnabledSkillsBehaviours<Data::SkillBehaviourTacticalPointCost>()) {
            // The list was asked for by this same behaviour, which is why cost is used without a
            // null check.
            const auto cost = skill->Get<Data::SkillBehaviourTacticalPointCost>();
            // A cost of 0 is passed over even if the skill is usable; a cost of 1 or more goes on
            // to the check against the points of the unit's player.
            if (!::Cindral::Config::SearchISkillConstraints::Usable(skill.get()) || cost->GetCost() < 1 ||
                !::Cindral::Config::SearchNodePlayerConstraints::HasTacticalPoint(item->GetNodePlayer(), cost->GetCost())) {
                continue;
            }
            auto dialog = library->tutoBattleBeginTurnCanUseSkillCognition;
            co_yield popup(dialog, cognition);
            // Ends at the first skill that qualifies, so three affordable skills still bring one
            // popup.
            break;
        }
    }
}

// Acts only while plain unit control is the top context, so a second press with the overlay open,
// or a press under the pause menu, changes nothing.
void TaskINodeControllableControlMe::EventEnterLumivell()
{
    if (!OnTopLayer<UI::GameContextBattleControlMe>() || MoveSelected()) return;
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextAddLayer>(UI::GameContextBattleControlMeLumivell::Instance(),
                                                                          GameContextIndex::MAIN));
    // Both groups are switched off before the overlay's group goes on; EventExitLumivell undoes
    // this in reverse, overlay off first.
    BlackboxManager::Deactivate(SUBTASK_TYPE::INTERACT);
    BlackboxManager::Deactivate(SUBTASK_TYPE::SKILL);
    // Reset while the overlay is still off, so it does not open with the values of its last use.
    if (auto vision = BlackboxManager::GetSubTask<TaskINodeSkillableLumivellVision>(true)) vision->ResetDisplayValues();
    BlackboxManager::Activate(SUBTASK_TYPE::LUMIVELL);
}

// The release counts only if the overlay's context is on top. After a press that was ignored,
// GameContextBattleControlMe is still there, so the release does nothing and the groups stay as
// they were.
void TaskINodeControllableControlMe::EventExitLumivell()
{
    if (!OnTopLayer<UI::GameContextBattleControlMeLumivell>() || MoveSelected()) return;
    auto remove = std::make_shared<Blackbox::Steps::StepGameContextRemoveLayer>(UI::GameContextBattleControlMeLumivell::Instance());
    // Runs when the removal step has ended, so the end-turn task refreshes under the context it
    // returns to. The callback captures nothing and looks the task up at that moment; if it is
    // gone by then, the refresh is skipped.
    remove->SetStepEnded([] {
        if (auto endTurn = BlackboxManager::GetSubTask<TaskUIEndTurn>(false)) endTurn->Refresh();
    });
    AppendStep(remove);
    BlackboxManager::Deactivate(SUBTASK_TYPE::LUMIVELL);
    BlackboxManager::Activate(SUBTASK_TYPE::INTERACT);
    BlackboxManager::Activate(SUBTASK_TYPE::SKILL);
}

void TaskINodeControllableControlMe::OnBtnMenuClicked()
{
    // Escape's press and its release (the menu button's key) both ask; an open menu stays one.
    if (GameContextSystem::Instance() && UI::GameContextDungeonPauseMenu::Instance() &&
        GameContextSystem::HasContext(UI::GameContextDungeonPauseMenu::Instance()))
        return;
    InputManager::SetProviderActive(false);
    if (GameContextSystem::Instance() && UI::GameContextDungeonPauseMenu::Instance()) {
        // This layer is what the test at the top finds, so the second of the two asks returns
        // before it opens another window.
        GameContextSystem::AddLayer(UI::GameContextDungeonPauseMenu::Instance(), GameContextIndex::MAIN);
    }
    if (UI::UIWindowManager* windows = ::Cindral::Dungeon::UI::UIManager::windowManager.Get()) windows->Open<UI::UIWindowMenuPauseDungeon>();
}

void TaskINodeControllableControlMe::OnMissionCancel()
{
    using TEST_MOD = Exploration::DungeonManager::TEST_MOD;
    const TEST_MOD mode = Exploration::DungeonManager::testMod;
    // Leaving works in the normal game and in the DUNGEON test mode, whereas OnSkipTutorial
    // accepts NONE alone.
    if (mode != TEST_MOD::NONE && mode != TEST_MOD::DUNGEON) return;
    // An event handler is a plain function and cannot co_yield, so the routine is started on its
    // own; the two skip handlers do the same.
    Task::StartBlackboxRoutine(GoToStarhold());
}

void TaskINodeControllableControlMe::OnSkipTutorial()
{
    if (Exploration::DungeonManager::testMod != Exploration::DungeonManager::TEST_MOD::NONE) return;
    Task::StartBlackboxRoutine(SkipTutorial());
}

void TaskINodeControllableControlMe::OnSkipBattle()
{
    // No mode check: the pause window decides whether the button shows.
    Task::StartBlackboxRoutine(SkipBattle());
}

Brasswick::Engine::Routine TaskINodeControllableControlMe::GoToStarhold()
{
    // Subscribers are told before the trip starts, with the mission and the list as they stand at
    // that point. A list of three prayer powers gives 3, and no list gives 0.
    if (OnMissionEvacute.Count() > 0) {
        const auto& used = Exploration::DungeonManager::canticlesUsed;
        OnMissionEvacute.Invoke(Exploration::DungeonManager::mission, used ? static_cast<int>(used->size()) : 0);
    }
    // A mission the player cancels is handed on as FAILED.
    co_yield Execute(std::make_shared<Exploration::Tasks::TaskExploGoToStarhold>(Hub::MissionData::MISSION_STATE::FAILED, true));
}

Brasswick::Engine::Routine TaskINodeControllableControlMe::SkipTutorial()
{
    // The wrapper gives StartBlackboxRoutine a routine in which the task can be yielded;
    // SkipBattle has the same shape.
    co_yield Execute(std::make_shared<Exploration::Tasks::TaskSkipTutorial>());
}

Brasswick::Engine::Routine TaskINodeControllableControlMe::SkipBattle()
{
    co_yield Execute(std::make_shared<Exploration::Tasks::TaskSkipBattle>());
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
