#pragma once

#include "ui/UIWindowMenuPauseBase.h"

namespace Brasswick::Input {
template <class... Args>
class InputEvent;
}

namespace Cindral::Dungeon::UI {

class UIButton;

// The mission's pause window. It pushes no layer of its own: the task that opened it pushed the
// mission's pause layer, which back to game removes. On opening it offers skip tutorial only in
// the tutorial mission, back to ship in any other mission that allows evacuating (and with no
// mission at all), and skip battle during a battle when the template has that button. Skip
// tutorial and back to ship ask first; their validation, and skip battle at once, close the
// windows, run the close callback, drop the pause layer (the mission never goes on under it)
// and raise the matching input event for the mission's active task.
// Scene fields, besides the shared ones: "btnSkipTutorial", "btnBackShip", "btnSkipBattle" (the
// last may be absent), each an object carrying a UIButton.
class UIWindowMenuPauseDungeon : public UIWindowMenuPauseBase {
public:
    static constexpr const char* kSkipTutorialTitle = "Game/WindowWarningSkipTutorialTitle";
    static constexpr const char* kSkipTutorialMessage = "Game/WindowWarningSkipTutorialMsg";
    static constexpr const char* kBackShipTitle = "Game/WindowWarningBackShipTitle";
    static constexpr const char* kBackShipMessage = "Game/WindowWarningBackShipMsg";

    // From the end of the opening to the end of the closing: rooms on the map can be neither
    // hovered nor selected meanwhile.
    static inline bool isDisplayed = false;

    const LeaveCallback& OnDesktop() const { return OnQuit(); }

    void BtnBackGame() override;
    void BtnSkipTutorial();
    void BtnBackShip();
    void BtnSkipBattle();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    void AfterOpen() override;
    void AfterClose() override;
    void Reopen() override;
    void SetupButtons() override;

private:
    // Closes the windows, runs the close callback, drops the pause layer and raises the command.
    void LeaveMenu(const Brasswick::Input::InputEvent<>& command);
    // The command's UIButton; null when missing (logged unless optional).
    UIButton* CommandButton(const std::string& path, bool optional) const;

    std::string skipTutorialPath;
    std::string backShipPath;
    std::string skipBattlePath;
};

} // namespace Cindral::Dungeon::UI
