#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::UI {

// The mission's general commands: the menu key or the pad's menu button, and from the input
// bus a click on a character portrait, the menu button and the pause window's confirmed choices
// (return to the ship, skip the tutorial, skip the battle). The escape key is dropped over the
// UI; the pad and the bus always pass.
class InputInterpreterUI : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<Entities::INodePlayable*> OnBtnNodePlayableClicked;
    Brasswick::Delegates::Event<> OnBtnMenuClicked;
    Brasswick::Delegates::Event<> OnMissionCancel;
    Brasswick::Delegates::Event<> OnSkipTutorial;
    Brasswick::Delegates::Event<> OnSkipBattle;

    void CleanEvents() override
    {
        OnBtnNodePlayableClicked.Clear();
        OnBtnMenuClicked.Clear();
        OnMissionCancel.Clear();
        OnSkipTutorial.Clear();
        OnSkipBattle.Clear();
    }
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    // The bus's five events are relayed while the context is current.
    void EnableDependencies() override;
    void DisableDependencies() override;
    ~InputInterpreterUI() override;

private:
    void RelayNodePlayableClicked(Entities::INodePlayable* unit) { OnBtnNodePlayableClicked.Invoke(unit); }
    void RelayBtnMenuClicked() { OnBtnMenuClicked.Invoke(); }
    void RelayMissionCancel() { OnMissionCancel.Invoke(); }
    void RelaySkipTutorial() { OnSkipTutorial.Invoke(); }
    void RelaySkipBattle() { OnSkipBattle.Invoke(); }
};

} // namespace Cindral::Dungeon::UI
