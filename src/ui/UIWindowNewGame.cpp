#include "ui/UIWindowNewGame.h"

#include "platform/localization/LocalizedText.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/UIWindowManager.h"
#include "ui/contexts/GameContextMainMenuNewGame.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Slider;
using Brasswick::Engine::Toggle;
using DIFFICULTY = Boot::GameplayConfig::DIFFICULTY;

namespace {

constexpr int kLastDifficulty = static_cast<int>(DIFFICULTY::IMPOSSIBLE);

const char* DifficultyName(DIFFICULTY difficulty)
{
    switch (difficulty) {
    case DIFFICULTY::CASUAL: return "CASUAL";
    case DIFFICULTY::NORMAL: return "NORMAL";
    case DIFFICULTY::HARD: return "HARD";
    case DIFFICULTY::IMPOSSIBLE: return "IMPOSSIBLE";
    }
    return "NORMAL";
}

} // namespace

void UIWindowNewGame::Setup(UIWindowManager* windowManager, Callback close, NewGameCallback newGame)
{
    manager = windowManager;
    onClose = std::move(close);
    onNewGame = std::move(newGame);
    data = Data::Default();

    if (auto* slider = Part<Slider>(difficultyPath)) {
        slider->SetWholeNumbers(true);
        slider->SetRange(0.0f, static_cast<float>(kLastDifficulty));
        slider->OnValueChanged().RemoveAllListeners();
        slider->OnValueChanged().AddListener([this](float value) {
            const int level = std::clamp(static_cast<int>(std::lround(value)), 0, kLastDifficulty);
            data.difficulty = static_cast<DIFFICULTY>(level);
            ShowDifficultyName();
        });
    }
    const struct {
        const std::string& path;
        bool Data::*field;
    } rows[] = {
        {skipTutorialPath, &Data::skipTutorial},
        {ironmanPath, &Data::ironmanMod},
        {permadeathPath, &Data::permadeath},
    };
    for (const auto& row : rows) {
        if (auto* toggle = Part<Toggle>(row.path)) {
            toggle->OnValueChanged().RemoveAllListeners();
            toggle->OnValueChanged().AddListener([this, field = row.field](bool on) { data.*field = on; });
        }
    }
    Bind(Part<Brasswick::Engine::Button>(confirmPath), [this] {
        // A copy: the callback may close this window, and the next opening resets the record.
        const Data chosen = data;
        if (onNewGame) onNewGame(chosen);
    });
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] {
        if (onClose) onClose();
    });
    Show();
}

void UIWindowNewGame::BeforeOpen()
{
    PushContextLayer(Contexts::GameContextMainMenuNewGame::Instance());
    data = Data::Default();
    Show();
}

Brasswick::Engine::Routine UIWindowNewGame::BeforeClose()
{
    PopContextLayer();
    co_return;
}

void UIWindowNewGame::Show()
{
    if (auto* slider = Part<Slider>(difficultyPath)) slider->SetValueWithoutNotify(static_cast<float>(data.difficulty));
    if (auto* toggle = Part<Toggle>(skipTutorialPath)) toggle->SetIsOnWithoutNotify(data.skipTutorial);
    if (auto* toggle = Part<Toggle>(ironmanPath)) toggle->SetIsOnWithoutNotify(data.ironmanMod);
    if (auto* toggle = Part<Toggle>(permadeathPath)) toggle->SetIsOnWithoutNotify(data.permadeath);
    ShowDifficultyName();
}

void UIWindowNewGame::ShowDifficultyName()
{
    if (difficultyNamePath.empty()) return;
    if (auto* text = Part<Brasswick::Engine::LocalizedText>(difficultyNamePath)) {
        text->SetTerm(std::string("NewGame/Difficulty_") + DifficultyName(data.difficulty));
    }
}

void UIWindowNewGame::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    difficultyPath = fields.GetString("difficulty", "Difficulty");
    difficultyNamePath = fields.GetString("difficultyName", "");
    skipTutorialPath = fields.GetString("skipTutorial", "SkipTutorial");
    ironmanPath = fields.GetString("ironmanMod", "Ironman");
    permadeathPath = fields.GetString("permadeath", "Permadeath");
    confirmPath = fields.GetString("confirm", "Confirm");
    backPath = fields.GetString("back", "Back");
}

} // namespace Cindral::Dungeon::UI
