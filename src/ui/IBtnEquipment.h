#pragma once

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

// A button of the battle skill bar as the bar's hotkeys see it: its skill, and a click on it.
class IBtnEquipment {
public:
    virtual ~IBtnEquipment() = default;
    // None for a button without a skill.
    virtual Data::ISkill* GetSkill() const = 0;
    // Acts as if the button were clicked.
    virtual void Trigger() = 0;

    // The click of a skill button: the aiming click, with the button's interactable state, for
    // a skill with an aiming template; else, when the skill is usable and its use check
    // allows it, the execution click without aiming. Raised on the action bar of the mission's
    // current control context (skill aiming when it is on, else unit control); nothing without
    // a skill or an input manager.
    static void RaiseClick(Data::ISkill* skill, bool interactable);
};

} // namespace Cindral::Dungeon::UI
