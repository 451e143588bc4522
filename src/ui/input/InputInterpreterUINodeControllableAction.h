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
// end-turn button, the reinforcement button and the finish click.
//
// The widgets raise the input event bus; while its context is enabled this interpreter listens
// to the bus and raises the same events as its own. It also binds the raw shortcut codes: the
// ten skill keys (melee 0, ranged 1 and 2, orb drone 3, backpack 4 and 5, limbs 6 and 7, the
// two equipment-free skills 8 and 9) raise OnActionSkill with the skill bar's slot, the
// delay-or-end key raises OnBtnFinishTurnClicked and the touch cancel raises OnCancel.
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
    Brasswick::Delegates::Event<> OnBtnReinforcementClicked;

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterUINodeControllableAction() override;

    void CleanEvents() override;
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    // Starts (stops) relaying the bus.
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelaySkillPrepareClicked(Data::ISkill* skill, bool interactable);
    void RelaySkillExecuteClicked(Data::ISkill* skill, bool prepared);
    void RelaySkillPointerEnter(Data::ISkill* skill);
    void RelaySkillPointerExit(Data::ISkill* skill);
    void RelayDelayTurnClicked();
    void RelayEndTurnClicked();
    void RelayReinforcementClicked();
    void RelayTurnEntityPointerEnter(Battle::ITurnEntity* entity);
    void RelayTurnEntityPointerExit(Battle::ITurnEntity* entity);
};

} // namespace Cindral::Dungeon::UI
