#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::UI {

// The action bar of a unit's turn: the skill buttons (pointer over, a click that starts aiming
// with the button's interactable state, a click that executes with whether an aim is being
// confirmed), the skill hotkeys by bar index (0 to 9), the cancel input and the pointer over
// the turn-order strip; the delay button (whatever its form) and the delay-or-end key, the
// end-turn button and the finish click. The skill buttons raise the clicks (IBtnEquipment); the key bindings
// and the other widgets come with the battle screen, until then their owners raise the events.
class InputInterpreterUINodeControllableAction : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<Battle::ITurnEntity*> OnTimelineTurnEntityPointerEnter;
    Brasswick::Delegates::Event<Battle::ITurnEntity*> OnTimelineTurnEntityPointerExit;
    Brasswick::Delegates::Event<Data::ISkill*> OnBtnSkillPointerEnter;
    Brasswick::Delegates::Event<Data::ISkill*> OnBtnSkillPointerExit;
    Brasswick::Delegates::Event<Data::ISkill*, bool> OnBtnSkillPrepareClicked;
    Brasswick::Delegates::Event<Data::ISkill*, bool> OnBtnSkillExecuteClicked;
    Brasswick::Delegates::Event<int> OnActionSkill;
    Brasswick::Delegates::Event<> OnCancel;
    Brasswick::Delegates::Event<> OnBtnDelayTurnClicked;
    Brasswick::Delegates::Event<> OnBtnEndTurnClicked;
    Brasswick::Delegates::Event<> OnBtnFinishTurnClicked;

    void CleanEvents() override
    {
        OnTimelineTurnEntityPointerEnter.Clear();
        OnTimelineTurnEntityPointerExit.Clear();
        OnBtnSkillPointerEnter.Clear();
        OnBtnSkillPointerExit.Clear();
        OnBtnSkillPrepareClicked.Clear();
        OnBtnSkillExecuteClicked.Clear();
        OnActionSkill.Clear();
        OnCancel.Clear();
        OnBtnDelayTurnClicked.Clear();
        OnBtnEndTurnClicked.Clear();
        OnBtnFinishTurnClicked.Clear();
    }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
