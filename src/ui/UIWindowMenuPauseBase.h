#pragma once

#include "ui/UIWindow.h"

#include <functional>
#include <string>

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// What the mission's and the hub's pause windows share: the owner sets one up with its window
// manager and what closing, going back to the main menu and quitting do (the last two told
// whether the campaign is ironman). The save, load, settings and difficulty buttons open their
// windows in its place; main menu and desktop ask first (the warning tells an ironman player the
// campaign is saved before leaving, anyone else that unsaved progress is lost): cancelling comes
// back to this menu, validating runs the leave callback with the ironman flag read when asked.
// An ironman campaign hides save and load.
// Scene fields (paths below the window): "btnSave", "btnLoad", "btnBackGame", "btnSettings",
// "btnDifficultySettings", "btnBackMainMenu", "btnBackDesktop".
class UIWindowMenuPauseBase : public UIWindow {
public:
    using LeaveCallback = std::function<void(bool ironman)>;

    static constexpr const char* kBackMainMenuTitle = "Game/WindowWarningBackMainMenuTitle";
    static constexpr const char* kBackDesktopTitle = "Game/WindowWarningBackDesktopTitle";
    static constexpr const char* kSaveAndQuitMessage = "DlcSchismar/Game_WindowWarningSaveAndQuit";
    static constexpr const char* kSaveLostMessage = "Game/WindowWarningSaveLostMsg";

    void Setup(UIWindowManager* manager, Callback onClose, LeaveCallback onMainMenu, LeaveCallback onQuit);

    UIWindowManager* Manager() const { return manager; }
    const Callback& OnCloseWindow() const { return onCloseWindow; }
    const LeaveCallback& OnMainMenu() const { return onMainMenu; }
    const LeaveCallback& OnQuit() const { return onQuit; }

    virtual void BtnBackGame() = 0;
    void BtnSaveGame();
    void BtnLoadGame();
    void BtnSettings();
    void BtnDifficultySettings();
    void BtnBackMainMenu();
    void BtnBackDesktop();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The running campaign's ironman setting (false without one).
    static bool Ironman();

protected:
    // Opens this menu again through the manager (a cancelled question comes back here).
    virtual void Reopen() = 0;
    // The warning window with the two terms translated; cancel reopens this menu.
    void Ask(const char* titleTerm, const char* messageTerm, Callback onValidate);
    // The object at `path` below the window, or null without a word (optional parts).
    Brasswick::Engine::GameObject* Find(const std::string& path) const;
    static void SetShown(Brasswick::Engine::GameObject* object, bool shown);
    // Hides save and load for an ironman campaign; never shows them again.
    void HideSaveAndLoadForIronman() const;
    void InvokeClose() const
    {
        if (onCloseWindow) onCloseWindow();
    }
    // Each menu binds its own buttons besides the shared ones.
    virtual void SetupButtons() {}

private:
    void AskLeave(const char* titleTerm, const LeaveCallback& leave);

    UIWindowManager* manager = nullptr;
    Callback onCloseWindow;
    LeaveCallback onMainMenu;
    LeaveCallback onQuit;
    std::string savePath;
    std::string loadPath;
    std::string backGamePath;
    std::string settingsPath;
    std::string difficultyPath;
    std::string mainMenuPath;
    std::string desktopPath;
};

} // namespace Cindral::Dungeon::UI
