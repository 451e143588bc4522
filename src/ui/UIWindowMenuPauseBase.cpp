/*
 * Binds the buttons common to the pause menus and routes them to other windows or to the owner's
 * leave callbacks. LoadFields supplies the button paths, so it has to run before Setup. Leaving
 * goes through AskLeave and Ask, which put a warning window in the menu's place and bring the menu
 * back through Reopen on cancel.
 */
#include "ui/UIWindowMenuPauseBase.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UIWindowDifficultySettings.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/UIWindowSettingsConsole.h"
#include "ui/UIWindowWarning.h"

#include <utility>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Button;
using Brasswick::Engine::LocalizationManager;

// Any missing link, from the save down to its settings, gives false.
bool UIWindowMenuPauseBase::Ironman()
{
    const Saves::SaveState* save = Saves::SaveManager::Get();
    return save && save->dataStarhold && save->dataStarhold->settings && save->dataStarhold->settings->IronmanMod();
}

void UIWindowMenuPauseBase::Setup(UIWindowManager* windowManager, Callback close, LeaveCallback mainMenu,
                                  LeaveCallback quit)
{
    manager = windowManager;
    onCloseWindow = std::move(close);
    onMainMenu = std::move(mainMenu);
    onQuit = std::move(quit);
    // Pairs each path with its handler. The pointer to BtnBackGame is called virtually, so it
    // reaches the derived menu's override.
    const struct {
        const std::string* path;
        void (UIWindowMenuPauseBase::*action)();
    } buttons[] = {
        {&backGamePath, &UIWindowMenuPauseBase::BtnBackGame},
        {&savePath, &UIWindowMenuPauseBase::BtnSaveGame},
        {&loadPath, &UIWindowMenuPauseBase::BtnLoadGame},
        {&settingsPath, &UIWindowMenuPauseBase::BtnSettings},
        {&difficultyPath, &UIWindowMenuPauseBase::BtnDifficultySettings},
        {&mainMenuPath, &UIWindowMenuPauseBase::BtnBackMainMenu},
        {&desktopPath, &UIWindowMenuPauseBase::BtnBackDesktop},
    };
    for (const auto& button : buttons) {
        // The action is captured by value, because the table is gone once Setup returns.
        Bind(Part<Button>(*button.path), [this, action = button.action] { (this->*action)(); });
    }
    // Last, so a derived menu binds its buttons with the manager and callbacks already stored.
    SetupButtons();
}

void UIWindowMenuPauseBase::BtnSaveGame()
{
    // The manager keeps one window open at a time, so this closes the menu at the end of the
    // frame; the next three buttons work the same way.
    if (manager) manager->Open<UIWindowSaveGame>();
}

void UIWindowMenuPauseBase::BtnLoadGame()
{
    if (manager) manager->Open<UIWindowLoadGame>();
}

void UIWindowMenuPauseBase::BtnSettings()
{
    if (manager) manager->Open<UIWindowSettingsConsole>();
}

void UIWindowMenuPauseBase::BtnDifficultySettings()
{
    if (manager) manager->Open<UIWindowDifficultySettings>();
}

void UIWindowMenuPauseBase::BtnBackMainMenu() { AskLeave(kBackMainMenuTitle, onMainMenu); }

void UIWindowMenuPauseBase::BtnBackDesktop() { AskLeave(kBackDesktopTitle, onQuit); }

void UIWindowMenuPauseBase::AskLeave(const char* titleTerm, const LeaveCallback& leave)
{
    // Read once, so the message shown and the flag passed on agree even if the setting changes
    // while the question is up. The callback is copied into the lambda for the same reason.
    const bool ironman = Ironman();
    Ask(titleTerm, ironman ? kSaveAndQuitMessage : kSaveLostMessage, [leave, ironman] {
        if (leave) leave(ironman);
    });
}

void UIWindowMenuPauseBase::Ask(const char* titleTerm, const char* messageTerm, Callback onValidate)
{
    if (!manager) return;
    auto* warning = manager->Open<UIWindowWarning>();
    // Without a warning window nobody can answer, so onValidate is not run.
    if (!warning) return;
    // Open returns the window at once but shows it only after the end of the frame, so the texts
    // and callbacks are in place before it appears.
    warning->Setup(LocalizationManager::Translate(titleTerm), LocalizationManager::Translate(messageTerm),
                   [this] { Reopen(); }, std::move(onValidate));
}

Brasswick::Engine::GameObject* UIWindowMenuPauseBase::Find(const std::string& path) const
{
    // An empty path gives null and not the window itself, so hiding an unset button cannot hide
    // the whole menu.
    return path.empty() ? nullptr : GetGameObject()->FindChild(path);
}

void UIWindowMenuPauseBase::SetShown(Brasswick::Engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void UIWindowMenuPauseBase::HideSaveAndLoadForIronman() const
{
    // Derived menus call this before each opening, so the setting is read again every time, but
    // buttons once hidden stay hidden.
    if (!Ironman()) return;
    SetShown(Find(savePath), false);
    SetShown(Find(loadPath), false);
}

void UIWindowMenuPauseBase::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The defaults are object names below the window: without "btnSave" the button is looked for
    // at "SaveGame".
    UIWindow::LoadFields(fields);
    savePath = fields.GetString("btnSave", "SaveGame");
    loadPath = fields.GetString("btnLoad", "LoadGame");
    backGamePath = fields.GetString("btnBackGame", "BackGame");
    settingsPath = fields.GetString("btnSettings", "Settings");
    difficultyPath = fields.GetString("btnDifficultySettings", "Difficulty");
    mainMenuPath = fields.GetString("btnBackMainMenu", "BackMainMenu");
    desktopPath = fields.GetString("btnBackDesktop", "BackDesktop");
}

} // namespace Cindral::Dungeon::UI
