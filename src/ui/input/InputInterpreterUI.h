#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UI {

// The mission's menu input: the menu key or button, and the pause window's confirmed choices (skip
// the tutorial, skip the battle, return to the ship), and a click on a character portrait. The menu
// button arrives from the input bus.
class InputInterpreterUI : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnBtnMenuClicked;
    Brasswick::Delegates::Event<> OnSkipTutorial;
    Brasswick::Delegates::Event<> OnSkipBattle;
    Brasswick::Delegates::Event<> OnMissionCancel;
    Brasswick::Delegates::Event<Entities::INodeControllable*> OnBtnNodePlayableClicked;

    void CleanEvents() override
    {
        OnBtnMenuClicked.Clear();
        OnSkipTutorial.Clear();
        OnSkipBattle.Clear();
        OnMissionCancel.Clear();
        OnBtnNodePlayableClicked.Clear();
    }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    // The menu button's click on the input bus is relayed while the context is current.
    void EnableDependencies() override;
    void DisableDependencies() override;
    ~InputInterpreterUI() override;

private:
    void RelayBtnMenuClicked() { OnBtnMenuClicked.Invoke(); }
};

} // namespace Cindral::Dungeon::UI
