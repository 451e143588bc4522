#pragma once

#include "saves/GameNewSaveState.h"
#include "platform/scene/ObjectRef.h"
#include "ui/UIWindow.h"

#include <functional>
#include <string>

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// The options of a new campaign, on the window's own context layer. Every opening starts from the defaults; the rows set the
// difficulty, the tutorial skip, ironman and permadeath, and every other option keeps its
// default. Confirm hands the record to the new-game callback, Back calls the close callback.
// Scene fields: "difficulty" (a whole-number slider over the difficulties), "difficultyName"
// (the label that names the chosen one, through a translated term "NewGame/Difficulty_<NAME>"),
// "skipTutorial", "ironmanMod", "permadeath" (toggles), "confirm" and "back" (buttons); all
// paths below the window.
class UIWindowNewGame : public UIWindow {
public:
    using Data = Boot::GameNewSaveState::Data;
    using NewGameCallback = std::function<void(const Data&)>;

    void Setup(UIWindowManager* manager, Callback onClose, NewGameCallback onNewGame);
    const Data& Options() const { return data; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    // Shows the record on the rows (without running their listeners).
    void Show();
    void ShowDifficultyName();

    Brasswick::Engine::ObjectRef<UIWindowManager> manager;
    Callback onClose;
    NewGameCallback onNewGame;
    Data data = Data::Default();
    std::string difficultyPath;
    std::string difficultyNamePath;
    std::string skipTutorialPath;
    std::string ironmanPath;
    std::string permadeathPath;
    std::string confirmPath;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
