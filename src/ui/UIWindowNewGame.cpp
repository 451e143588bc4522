/*
 * Runs the new-campaign screen around a single record, data: toggle events write into it through
 * the change handlers, and Refresh shows the description and marks that follow from it. Setup must
 * come first, since it stores the callbacks, binds the buttons and builds the record through
 * ResetData, which also binds the toggles and hands the record's address to the extra-settings
 * panel. The panel therefore edits the same object, and what BtnNewGame passes on already holds
 * both sets of choices.
 */
#include "ui/UIWindowNewGame.h"

#include "localization/I2LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "saves/SaveManager.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowNewGameExtraSettings.h"
#include "ui/contexts/GameContextMainMenuNewGame.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Toggle;
using DIFFICULTY = UIWindowNewGame::Data::DIFFICULTY;

namespace {

// Indexed by the numeric value of DIFFICULTY, so the order must match the enum: level 0 reads the
// term numbered 1. The range check in Refresh has to follow this array's length.
constexpr const char* kDifficultyDescs[] = {
    "DlcSchismar/Game_NewGame_Difficulty_1_Desc",
    "DlcSchismar/Game_NewGame_Difficulty_2_Desc",
    "DlcSchismar/Game_NewGame_Difficulty_3_Desc",
    "DlcSchismar/Game_NewGame_Difficulty_4_Desc",
};

} // namespace

void UIWindowNewGame::Setup(UIWindowManager* windowManager, Callback close, NewGameCallback newGame)
{
    manager = windowManager;
    onCloseButton = std::move(close);
    onNewGame = std::move(newGame);
    // The panel is set up before ResetData: its Setup hides every mark, and the SetData call
    // inside ResetData then shows those the record asks for. In the other order they would stay
    // hidden until the next refresh.
    if (auto* panel = ExtraSettings()) panel->Setup();
    Bind(Part<Brasswick::Engine::Button>(btnExtraSettingsPath), [this] { BtnExtraSettings(); });
    Bind(Part<Brasswick::Engine::Button>(btnNewGamePath), [this] { BtnNewGame(); });
    Bind(Part<Brasswick::Engine::Button>(btnResetPath), [this] { BtnReset(); });
    Bind(Part<Brasswick::Engine::Button>(btnClosePath), [this] { BtnClose(); });
    // A new screen starts from a new record.
    hasData = false;
    // With hasData false nothing is carried over from an earlier record. ResetData sets the flag
    // itself, so later resets do keep the main choices.
    ResetData();
}

UIWindowNewGameExtraSettings* UIWindowNewGame::ExtraSettings() const
{
    return Part<UIWindowNewGameExtraSettings>(extraSettingsPath);
}

void UIWindowNewGame::ResetData()
{
    Data fresh = Data::Default();
    // Applies only to a first record; on a later reset the value the player had replaces it below.
    fresh.schismarDlc = true;
    if (hasData) {
        fresh.difficulty = data.difficulty;
        fresh.skipTutorial = data.skipTutorial;
        fresh.ironmanMod = data.ironmanMod;
        fresh.permadeath = data.permadeath;
        fresh.schismarDlc = data.schismarDlc;
    }
    // Assigned in place, so data keeps its address and a pointer the panel already holds stays
    // valid.
    data = fresh;
    hasData = true;
    // Needed even when the pointer is unchanged: the panel's toggles and options take their
    // displayed values only in SetData, not in its Refresh.
    if (auto* panel = ExtraSettings()) panel->SetData(&data);

    // All four are cleared before one is set, so the previous level cannot stay lit next to the
    // new one. Level 2 turns on difficultyPaths[2]; a level outside 0 to 3 selects none.
    for (const std::string& path : difficultyPaths) SetToggle(path, false);
    const int level = static_cast<int>(data.difficulty);
    if (level >= 0 && level < 4) SetToggle(difficultyPaths[level], true);
    SetToggle(skipTutorialPath, data.skipTutorial);
    SetToggle(ironmanPath, data.ironmanMod);
    SetToggle(permadeathPath, data.permadeath);
    SetShown(dlcContainerPath, false);
    SetToggle(dlcSchismarPath, data.schismarDlc);
    for (const std::string* mark : {&ironmanMarkPath, &permadeathMarkPath, &dlcMarkPath}) SetShown(*mark, false);
    Refresh();
    BindToggles();
}

// Derives the description and the marks from the record and leaves the state of the toggles alone.
// A level outside 0 to 3 keeps the previous description.
void UIWindowNewGame::Refresh()
{
    const int level = static_cast<int>(data.difficulty);
    if (level >= 0 && level < 4) {
        if (auto* label = Part<Brasswick::Engine::Label>(difficultyDescPath)) {
            label->SetText(Boot::I2LocalizationManager::TranslateAndFormat(kDifficultyDescs[level]));
        }
    }
    // The content pack's campaign is always on here: its toggle never shows.
    SetShown(dlcContainerPath, false);
    SetShown(ironmanMarkPath, data.ironmanMod);
    SetShown(permadeathMarkPath, data.permadeath);
    SetShown(dlcMarkPath, data.schismarDlc);
}

// Runs on every ResetData, so old listeners are removed first; otherwise each reset would add one
// more handler call per change.
void UIWindowNewGame::BindToggles()
{
    const struct {
        const std::string& path;
        void (UIWindowNewGame::*handler)(bool);
    } rows[] = {
        {difficultyPaths[0], &UIWindowNewGame::Difficulty1Change},
        {difficultyPaths[1], &UIWindowNewGame::Difficulty2Change},
        {difficultyPaths[2], &UIWindowNewGame::Difficulty3Change},
        {difficultyPaths[3], &UIWindowNewGame::Difficulty4Change},
        {skipTutorialPath, &UIWindowNewGame::SkipTutorialChange},
        {ironmanPath, &UIWindowNewGame::IronmanChange},
        {permadeathPath, &UIWindowNewGame::PermadeathChange},
        {dlcSchismarPath, &UIWindowNewGame::DlcSchismarChange},
    };
    for (const auto& row : rows) {
        if (auto* toggle = Part<Toggle>(row.path)) {
            toggle->OnValueChanged().RemoveAllListeners();
            // The handler pointer is captured by value because rows is gone by the time a toggle
            // fires.
            toggle->OnValueChanged().AddListener([this, handler = row.handler](bool on) { (this->*handler)(on); });
        }
    }
}

// The difficulty handlers ignore the toggle's state: the exclusive group notifies the toggle
// turned off first, so the last one to run names the chosen level.
void UIWindowNewGame::Difficulty1Change(bool) { SetDifficulty(DIFFICULTY::CASUAL); }
void UIWindowNewGame::Difficulty2Change(bool) { SetDifficulty(DIFFICULTY::NORMAL); }
void UIWindowNewGame::Difficulty3Change(bool) { SetDifficulty(DIFFICULTY::HARD); }
void UIWindowNewGame::Difficulty4Change(bool) { SetDifficulty(DIFFICULTY::IMPOSSIBLE); }

// The panel points at this same record, so refreshing it is enough for it to see the new level; no
// SetData call is needed.
void UIWindowNewGame::SetDifficulty(DIFFICULTY level)
{
    data.difficulty = level;
    Refresh();
    // The panel's modifier labels follow the difficulty.
    if (auto* panel = ExtraSettings()) panel->Refresh();
}

void UIWindowNewGame::SkipTutorialChange(bool on)
{
    data.skipTutorial = on;
    Refresh();
}

void UIWindowNewGame::IronmanChange(bool on)
{
    data.ironmanMod = on;
    Refresh();
}

void UIWindowNewGame::PermadeathChange(bool on)
{
    data.permadeath = on;
    Refresh();
}

void UIWindowNewGame::DlcSchismarChange(bool on)
{
    data.schismarDlc = on;
    Refresh();
}

void UIWindowNewGame::BtnExtraSettings()
{
    if (auto* panel = ExtraSettings()) panel->Show();
}

void UIWindowNewGame::BtnNewGame()
{
    const bool mouse = ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE;
    // Slot indices below kManualSlots count as free: 9 lets the game start, 10 does not. With a
    // mouse, or without ironman, the slots are not checked at all.
    if (!mouse && data.ironmanMod && Saves::SaveManager::GetLastUnusedIndex() >= kManualSlots) {
        // An ironman campaign needs a free slot of its own; the question replaces this window,
        // whose record stays as it is for the reopening.
        UIWindowManager* windowManager = manager.Get();
        UIWindowInfo* info = windowManager ? windowManager->Open<UIWindowInfo>() : nullptr;
        if (info) {
            info->Setup(Boot::I2LocalizationManager::TranslateAndFormat("Game/MainMenuNewGame"),
                        Boot::I2LocalizationManager::TranslateAndFormat("Console/Game_NewGame_Warning_Save_Slot"),
                        [windowManager] { windowManager->Open<UIWindowNewGame>(); });
        }
        // Leaves even when no info window could be opened, so the callback never starts an ironman
        // game that failed the slot check.
        return;
    }
    if (onNewGame) {
        // A copy: the callback closes this window.
        const Data chosen = data;
        // The callback is copied as well: if it leads to Setup, onNewGame would be replaced while
        // its own target is still running.
        NewGameCallback run = onNewGame;
        run(chosen);
    }
}

void UIWindowNewGame::BtnReset() { ResetData(); }

void UIWindowNewGame::BtnClose()
{
    if (onCloseButton) {
        // Copied for the same reason as in BtnNewGame: the running callback may replace
        // onCloseButton.
        Callback run = onCloseButton;
        run();
    }
}

void UIWindowNewGame::BeforeOpen()
{
    // Paired with PopContextLayer in BeforeClose; a change to one needs the same change in the
    // other.
    PushContextLayer(Contexts::GameContextMainMenuNewGame::Instance());
    Refresh();
}

Brasswick::Engine::Routine UIWindowNewGame::BeforeClose()
{
    PopContextLayer();
    // Makes the function a coroutine, as its Routine return type needs; there is nothing to wait
    // for.
    co_return;
}

// Sets the toggle without notifying, so showing the record on the controls does not run the
// handlers that write back into it.
void UIWindowNewGame::SetToggle(const std::string& path, bool on)
{
    if (auto* toggle = Part<Toggle>(path)) toggle->SetIsOnWithoutNotify(on);
}

void UIWindowNewGame::SetShown(const std::string& path, bool shown)
{
    if (Brasswick::Engine::GameObject* object = Part(path)) object->SetActive(shown);
}

// Stores paths only; the parts are looked up through Part each time they are used.
void UIWindowNewGame::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    extraSettingsPath = fields.GetString("windowExtraSettings", "ExtraSettings");
    difficultyDescPath = fields.GetString("textDifficultyDesc", "DifficultyDesc");
    // Field numbers are one above the index: "toggleDifficulty1" fills difficultyPaths[0], the
    // entry for level 0.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "toggleDifficulty" + std::to_string(i + 1);
        difficultyPaths[i] = fields.GetString(name, "Difficulties/Difficulty" + std::to_string(i + 1));
    }
    skipTutorialPath = fields.GetString("toggleSkipTutorial", "SkipTutorial");
    ironmanPath = fields.GetString("toggleIronmanMod", "Ironman");
    permadeathPath = fields.GetString("togglePermadeath", "Permadeath");
    dlcContainerPath = fields.GetString("containerDlcSchismar", "DlcSchismar");
    dlcSchismarPath = fields.GetString("toggleDlcSchismar", "DlcSchismar/Toggle");
    ironmanMarkPath = fields.GetString("ironmanAchievementAvailable", "Ironman/Mark");
    permadeathMarkPath = fields.GetString("permadeathAchievementAvailable", "Permadeath/Mark");
    dlcMarkPath = fields.GetString("dlcSchismarAchievementAvailable", "DlcMark");
    btnExtraSettingsPath = fields.GetString("btnExtraSettings", "ExtraSettingsButton");
    btnNewGamePath = fields.GetString("btnNewGame", "Confirm");
    btnResetPath = fields.GetString("btnReset", "Reset");
    btnClosePath = fields.GetString("btnClose", "Back");
}

} // namespace Cindral::Dungeon::UI
