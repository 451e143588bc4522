/*
 * Runs the mission's pause menu: it picks the commands to show for the current mission and battle,
 * and sends the chosen one to the mission. A command goes out only after the pause context layer
 * is removed, which may mean waiting until a question's own layer has left the top. LeaveMenu
 * decides between acting at once and waiting; the skip and back-to-ship buttons all end there.
 */
#include "ui/UIWindowMenuPauseDungeon.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/TimeManager.h"
#include "framework/input/InputEvent.h"
#include "hub/Mission.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/buttons/UIButton.h"
#include "ui/UIWindowManager.h"
#include "ui/contexts/GameContextDungeonPauseMenu.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Brasswick::GameSystems::Contexts::GameContextSystem;

namespace {

using Command = Brasswick::Input::InputEvent<>;

// A question closing over the pause layer lets go of its own layer within a frame or two.
constexpr int kFramesForTheQuestionToClose = 10;

void RemovePauseLayer()
{
    auto* context = ::Cindral::Contexts::GameContextDungeonPauseMenu::Instance();
    if (GameContextSystem::Instance() && context) GameContextSystem::RemoveLayer(context, true);
}

// Also false when the context system or the context is absent; the waiting routine then uses up
// all its frames.
bool PauseLayerOnTop()
{
    auto* context = ::Cindral::Contexts::GameContextDungeonPauseMenu::Instance();
    return GameContextSystem::Instance() && context && GameContextSystem::HasContext(context, -1);
}

// The pause layer goes before the mission hears the command, so that the mission never goes on
// under it.
void DropLayerAndDispatch(const Command& command)
{
    RemovePauseLayer();
    command.Dispatch();
}

// Holds the command by pointer across frames, so the command has to outlive the routine.
Brasswick::Engine::Routine CrtDropLayerOnceOnTop(const Command* command)
{
    // If the layer is on top at the third check, two frames are waited. If it never gets there,
    // the command is still sent after ten, so the player's choice is not lost.
    for (int frame = 0; frame < kFramesForTheQuestionToClose && !PauseLayerOnTop(); ++frame) co_yield nullptr;
    DropLayerAndDispatch(*command);
}

void ShowCommand(UIButton* button, bool shown)
{
    if (button) button->GetGameObject()->SetActive(shown);
}

} // namespace

// An optional button is looked up with Find, which says nothing when the object is missing.
UIButton* UIWindowMenuPauseDungeon::CommandButton(const std::string& path, bool optional) const
{
    if (!optional) return Part<UIButton>(path);
    Brasswick::Engine::GameObject* object = Find(path);
    return object ? object->GetComponent<UIButton>() : nullptr;
}

// Called at the end of the base Setup, after the shared buttons are bound.
void UIWindowMenuPauseDungeon::SetupButtons()
{
    Bind(Part<Brasswick::Engine::Button>(skipTutorialPath), [this] { BtnSkipTutorial(); });
    Bind(Part<Brasswick::Engine::Button>(backShipPath), [this] { BtnBackShip(); });
    // Optional in the template.
    if (Brasswick::Engine::GameObject* skipBattle = Find(skipBattlePath)) {
        Bind(skipBattle->GetComponent<Brasswick::Engine::Button>(), [this] { BtnSkipBattle(); });
    }
}

void UIWindowMenuPauseDungeon::BeforeOpen()
{
    HideSaveAndLoadForIronman();
    UIButton* skipTutorial = CommandButton(skipTutorialPath, false);
    UIButton* backShip = CommandButton(backShipPath, false);
    UIButton* skipBattle = CommandButton(skipBattlePath, true);
    // Hidden first, because the window is reused and would otherwise keep the buttons of its last
    // opening.
    ShowCommand(skipTutorial, false);
    ShowCommand(backShip, false);
    ShowCommand(skipBattle, false);
    // Decided before the tutorial branch returns, so a battle inside a tutorial offers both skips.
    if (Battle::BattleManager::InBattle()) ShowCommand(skipBattle, true);
    const std::shared_ptr<Hub::Mission>& mission = Exploration::DungeonManager::Mission();
    if (mission && mission->isTutorial) {
        ShowCommand(skipTutorial, true);
        return;
    }
    // Having no mission counts as being free to leave. Enable(true) undoes the Enable(false) left
    // by an earlier mission that could not be evacuated.
    ShowCommand(backShip, true);
    if (backShip) backShip->Enable(true);
    if (mission && mission->cantEvacuate) {
        ShowCommand(backShip, false);
        if (backShip) backShip->Enable(false);
    }
}

// Set once the opening is done and cleared after the close, so it stays false while the window is
// still opening.
void UIWindowMenuPauseDungeon::AfterOpen() { isDisplayed = true; }

void UIWindowMenuPauseDungeon::AfterClose() { isDisplayed = false; }

void UIWindowMenuPauseDungeon::Reopen()
{
    if (UIWindowManager* windows = Manager()) windows->Open<UIWindowMenuPauseDungeon>();
}

void UIWindowMenuPauseDungeon::BtnBackGame()
{
    // Removed at once, while the window itself closes only at the end of the frame.
    RemovePauseLayer();
    if (UIWindowManager* windows = Manager()) windows->Close();
    InvokeClose();
}

void UIWindowMenuPauseDungeon::LeaveMenu(const Command& command)
{
    // Close only schedules the closing, so the check below still sees a question's layer on top.
    // The owner's close callback runs right away, before the command is sent.
    if (UIWindowManager* windows = Manager()) windows->Close();
    InvokeClose();
    // From the menu itself the pause layer is on top; from a question it lies under the
    // question's own layer until that closes at the end of the frame.
    if (PauseLayerOnTop() || !Brasswick::Utils::TimeManager::instance) {
        DropLayerAndDispatch(command);
        return;
    }
    // The wait runs on TimeManager, so it does not depend on this window staying active. Without a
    // TimeManager the branch above sends the command immediately.
    Brasswick::Utils::TimeManager::LaunchCoroutine(CrtDropLayerOnceOnTop(&command));
}

void UIWindowMenuPauseDungeon::BtnSkipTutorial()
{
    // Validating leaves from the question, so LeaveMenu normally has to wait for the question's
    // layer; cancelling goes to Reopen.
    Ask(kSkipTutorialTitle, kSkipTutorialMessage, [this] { LeaveMenu(InputEvents::OnBtnSkipTutorial); });
}

void UIWindowMenuPauseDungeon::BtnBackShip()
{
    Ask(kBackShipTitle, kBackShipMessage, [this] { LeaveMenu(InputEvents::OnBtnMissionCancel); });
}

// Asks nothing, so the pause layer is normally still on top and the command goes out at once.
void UIWindowMenuPauseDungeon::BtnSkipBattle() { LeaveMenu(InputEvents::OnBtnSkipBattle); }

void UIWindowMenuPauseDungeon::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The base reads the shared button paths; only the mission's own three are added here.
    UIWindowMenuPauseBase::LoadFields(fields);
    skipTutorialPath = fields.GetString("btnSkipTutorial", "SkipTutorial");
    backShipPath = fields.GetString("btnBackShip", "BackShip");
    skipBattlePath = fields.GetString("btnSkipBattle", "SkipBattle");
}

} // namespace Cindral::Dungeon::UI
