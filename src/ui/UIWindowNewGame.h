#pragma once

#include "saves/GameNewSaveState.h"
#include "platform/scene/ObjectRef.h"
#include "ui/UIWindow.h"

#include <functional>
#include <string>

namespace Cindral::Dungeon::UI {

class UIWindowManager;
class UIWindowNewGameExtraSettings;

// The options of a new campaign, on the window's own context layer. The window edits one
// record, kept between openings; only a reset or a new Setup replaces it, and a reset keeps the
// difficulty, the tutorial skip, ironman, permadeath and the content pack. The four difficulty
// toggles form one exclusive group; the extra-settings panel inside edits the rest. New game
// hands the record to the new-game callback, except an ironman game under gamepad or touch
// with no free save slot, which the info window refuses.
// Scene fields (paths below the window): "windowExtraSettings", "textDifficultyDesc",
// "toggleDifficulty1" to "toggleDifficulty4", "toggleSkipTutorial", "toggleIronmanMod",
// "togglePermadeath", "toggleDlcSchismar", "containerDlcSchismar", the marks
// "ironmanAchievementAvailable", "permadeathAchievementAvailable",
// "dlcSchismarAchievementAvailable", and the buttons "btnExtraSettings", "btnNewGame",
// "btnReset", "btnClose". Its first selectable is the window's "defaultSelectable".
class UIWindowNewGame : public UIWindow {
public:
    using Data = Boot::GameNewSaveState::Data;
    using NewGameCallback = std::function<void(const Data&)>;

    static constexpr int kManualSlots = 10;

    void Setup(UIWindowManager* manager, Callback onClose, NewGameCallback onNewGame);
    void ResetData();
    void Refresh();
    const Data& Options() const { return data; }
    UIWindowNewGameExtraSettings* ExtraSettings() const;

    void Difficulty1Change(bool on);
    void Difficulty2Change(bool on);
    void Difficulty3Change(bool on);
    void Difficulty4Change(bool on);
    void SkipTutorialChange(bool on);
    void IronmanChange(bool on);
    void PermadeathChange(bool on);
    void DlcSchismarChange(bool on);

    void BtnExtraSettings();
    void BtnNewGame();
    void BtnReset();
    void BtnClose();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    void SetDifficulty(Data::DIFFICULTY level);
    void SetToggle(const std::string& path, bool on);
    void SetShown(const std::string& path, bool shown);
    void BindToggles();

    Brasswick::Engine::ObjectRef<UIWindowManager> manager;
    Callback onCloseButton;
    NewGameCallback onNewGame;
    Data data = Data::Default();
    bool hasData = false;

    std::string extraSettingsPath;
    std::string difficultyDescPath;
    std::string difficultyPaths[4];
    std::string skipTutorialPath;
    std::string ironmanPath;
    std::string permadeathPath;
    std::string dlcSchismarPath;
    std::string dlcContainerPath;
    std::string ironmanMarkPath;
    std::string permadeathMarkPath;
    std::string dlcMarkPath;
    std::string btnExtraSettingsPath;
    std::string btnNewGamePath;
    std::string btnResetPath;
    std::string btnClosePath;
};

} // namespace Cindral::Dungeon::UI
