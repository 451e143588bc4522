/*
 * Wires the pause menu and the windows behind it, and carries out saving, loading and leaving for
 * the owner. SetManager comes first, since the set-up methods take the window manager it stored.
 * The callbacks handed to the windows lead to the owner's save function, to Load or to
 * StartSwitch. A load runs in stages: Load keeps the slot and covers the screen, CrtLoad waits a
 * frame and checks the owner, and LoadAndSwitch reads the slot and picks the destination. A failed
 * save on leaving or a failed load ends in OpenInfo, whose callback leads back to a window.
 */
#include "ui/UIPauseMenuWindows.h"

#include "blackbox/BlackboxText.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "saves/GameLoadSaveState.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/UIWindowDifficultySettings.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowMenuPauseBase.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"
#include "ui/mission/UILoading.h"

#include <utility>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;
using Saves::SaveResult;
using Saves::SaveState;

namespace {

// Starts the switch on the loading screen, where it outlives the scenes it unloads.
void StartSwitch(const std::string& owner, const Boot::GameStateConfig::State& to, std::function<void()> onUnloaded,
                 bool show)
{
    UILoading* loading = UILoading::Instance();
    if (!loading) {
        Log::Error("[" + owner + "] no loading screen is loaded; the state switch is not started");
        return;
    }
    loading->StartRoutine(UILoading::CrtGoTo(to, std::move(onUnloaded), show));
}

void QuitApplication()
{
    if (Application* app = Application::Current()) app->RequestQuit();
}

} // namespace

// openPause may be empty, as it is tested before each call; save is called untested, so it must
// hold a function.
UIPauseMenuWindows::UIPauseMenuWindows(Component& ownerComponent, std::string ownerName,
                                       std::function<void()> reopenPause, SaveFunction saveFunction)
    : owner(&ownerComponent), name(std::move(ownerName)), openPause(std::move(reopenPause)),
      save(std::move(saveFunction))
{
}

UIPauseMenuWindows::~UIPauseMenuWindows() = default;

void UIPauseMenuWindows::SetManager(UIWindowManager* value) { manager = value; }

void UIPauseMenuWindows::WarnMissing(const std::type_info& type) const
{
    Log::Warning("[" + name + "] the window manager has no " + Blackbox::BlackboxText::TypeName(type)
                 + "; its wiring is skipped");
}

void UIPauseMenuWindows::SetupPause(UIWindowMenuPauseBase* pause, std::function<void()> onClose)
{
    if (!pause) return;
    pause->Setup(
        manager.Get(), std::move(onClose),
        [this](bool ironman) {
            // A failed ironman save stops here; SaveBeforeLeaving has by then told the player and
            // arranged the way back.
            if (!SaveBeforeLeaving(ironman)) return;
            StartSwitch(name, Boot::GameStateConfig::mainMenu, {}, true);
        },
        [this](bool ironman) {
            if (!SaveBeforeLeaving(ironman)) return;
            QuitApplication();
        });
}

void UIPauseMenuWindows::SetupWindows()
{
    UIWindowManager* windows = manager.Get();
    if (!windows) return;
    auto reopenPause = [this] {
        if (openPause) openPause();
    };
    if (auto* window = Window<UIWindowSaveGame>()) {
        // Two ways to save: over the chosen slot, at its own index (no index when the slot is
        // null), or at the index GetLastUnusedIndex gives.
        window->Setup(
            windows, reopenPause,
            [this](const std::shared_ptr<SaveState>& state) {
                return save(state ? std::optional<int>(state->data.index) : std::nullopt);
            },
            [this] { return save(Saves::SaveManager::GetLastUnusedIndex()); });
    }
    if (auto* window = Window<UIWindowLoadGame>()) {
        window->Setup(windows, reopenPause, [this](const std::shared_ptr<SaveState>& state) {
            // The manager is asked for again when the player picks a slot, as the reference may
            // have emptied since set-up. The window closes before the loading screen is called up.
            if (UIWindowManager* current = manager.Get()) current->Close();
            Load(state);
        });
    }
    if (auto* window = Window<UIWindowSettings>()) window->Setup(windows, reopenPause);
    if (auto* window = Window<UIWindowSettingsConsole>()) window->Setup(windows, reopenPause);
    if (auto* window = Window<UIWindowDifficultySettings>()) {
        window->Setup(reopenPause, reopenPause);
    }
}

bool UIPauseMenuWindows::SaveBeforeLeaving(bool ironman)
{
    if (!ironman) return true;
    SaveState* current = Saves::SaveManager::Get();
    const SaveResult result = save(current ? std::optional<int>(current->data.index) : std::nullopt);
    // Any state other than FAIL counts as saved.
    if (result.state != SaveResult::STATE::FAIL) return true;
    // Leaving now would lose the run: the player stays, told why, and goes back to the pause menu.
    Log::Warning("[" + name + "] the ironman save before leaving failed: " + result.error);
    OpenInfo(LocalizationManager::Translate(kInfoTitle),
             Boot::I2LocalizationManager::TranslateAndFormat(kSaveFailedMessage, {result.error}), [this] {
                 if (openPause) openPause();
             });
    return false;
}

void UIPauseMenuWindows::OpenInfo(const std::string& title, const std::string& message,
                                  std::function<void()> onValidate)
{
    UIWindowManager* windows = manager.Get();
    if (!windows) {
        // The text goes to the log instead, and onValidate is not run.
        Log::Warning("[" + name + "] no window manager to show \"" + message + "\"");
        return;
    }
    if (auto* window = windows->Open<UIWindowInfo>()) window->Setup(title, message, std::move(onValidate));
}

void UIPauseMenuWindows::Load(std::shared_ptr<SaveState> state)
{
    // Kept in a member because the load itself runs later, from the loading screen's routine.
    loadSaveState = std::move(state);
    UILoading::Show(kLoadingFade, [ref = ObjectRef<Component>(owner), this] {
        // An empty routine when the owner is gone: this object is not touched then, as it goes
        // with its owner.
        return ref.Get() ? CrtLoad(ref, this) : Routine();
    });
}

// Static, with the owner's reference passed by value: the coroutine frame holds its own copy, so
// the check after the yield depends neither on this object nor on the lambda that started it.
Routine UIPauseMenuWindows::CrtLoad(ObjectRef<Component> loadOwner, UIPauseMenuWindows* self)
{
    co_yield nullptr;
    // The loading screen runs this: the owner (and this, which it holds) may have gone meanwhile.
    if (!loadOwner.Get()) co_return;
    self->LoadAndSwitch();
}

void UIPauseMenuWindows::LoadAndSwitch()
{
    if (!loadSaveState) return;
    SaveResult result;
    Boot::GameLoadSaveState::Load(loadSaveState->data.index, result);
    // Null after a failed load, so both destinations stay false and the error branch below runs.
    const SaveState* loaded = result.state == SaveResult::STATE::FAIL ? nullptr : Saves::SaveManager::Get();
    const bool toHub = loaded && loaded->IsState(SaveState::Data::STATE::STARHOLD);
    const bool toMission = loaded
        && (loaded->IsState(SaveState::Data::STATE::DUNGEON) || loaded->IsState(SaveState::Data::STATE::BATTLE));
    if (!toHub && !toMission) {
        // A failed load, or a slot recorded in a state no switch goes to: the player stays, told why.
        const std::string error = loaded ? "unknown saved state " + std::to_string(static_cast<int>(loaded->data.state))
                                         : result.error;
        // Opened while the screen is still covered, so the message is there when the cover lifts.
        OpenInfo(LocalizationManager::Translate(kInfoTitle),
                 Boot::I2LocalizationManager::TranslateAndFormat(kLoadFailedMessage, {error}), [this] {
                     if (UIWindowManager* windows = manager.Get()) windows->Open<UIWindowLoadGame>();
                 });
        UILoading::Hide(kLoadingFade);
        return;
    }
    if (toHub) {
        // Passes false for show, unlike the main menu switch: Load has already covered the screen,
        // and this path does not uncover it.
        StartSwitch(name, Boot::GameStateConfig::meta, {}, false);
    } else {
        // Set through the callback rather than here, so the flag stays untouched if there is no
        // loading screen and the switch does not start.
        StartSwitch(name, Boot::GameStateConfig::dungeon, [] { Exploration::DungeonManager::isLoadingSave = true; },
                    false);
    }
}

} // namespace Cindral::Dungeon::UI
