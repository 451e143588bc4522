/*
 * Passes player input of a unit's turn on to this interpreter's own events, over two routes. Bus
 * events reach the Relay methods, which EnableDependencies registers and DisableDependencies
 * removes; raw input codes reach the callbacks that SetupBindings adds. OnActionSkill, OnCancel
 * and OnBtnFinishTurnClicked are raised here by the raw route alone, the other nine events by the
 * bus alone. A new bus event therefore needs its Listen, its matching Unlisten, a relay and a line
 * in CleanEvents.
 */
#include "ui/input/InputInterpreterUINodeControllableAction.h"

#include "ui/input/InputEvents.h"

#include <utility>

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUINodeControllableAction;

Self::~InputInterpreterUINodeControllableAction()
{
    // The bus holds delegates to this object, so a raise after destruction would call into freed
    // memory if they stayed registered.
    DisableDependencies();
}

void Self::CleanEvents()
{
    // Drops the subscribers of this interpreter's own events; its registrations on the bus stay
    // until DisableDependencies.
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
    OnBtnReinforcementClicked.Clear();
}

void Self::SetupBindings()
{
    using RAW = Brasswick::Input::InputEnum::RAW;
    AddActionCallback(RAW::CANCEL_TOUCH, [this] { OnCancel.Invoke(); });
    // Raw code and the skill bar slot it uses.
    constexpr std::pair<RAW, int> skillKeys[] = {
        {RAW::ACTION_MELEE, 0},      {RAW::ACTION_RANGE_1, 1},     {RAW::ACTION_RANGE_2, 2},
        {RAW::ACTION_ORBDRONE, 3},   {RAW::ACTION_BACKPACK_1, 4},  {RAW::ACTION_BACKPACK_2, 5},
        {RAW::ACTION_TENDRACH_1, 6}, {RAW::ACTION_TENDRACH_2, 7}, {RAW::ACTION_SKILL_1, 8},
        {RAW::ACTION_SKILL_2, 9},
    };
    // The slot is copied into each callback, because the callbacks outlive this loop and its
    // table. ACTION_ORBDRONE, for example, raises OnActionSkill with 3.
    for (const auto& [raw, slot] : skillKeys) {
        AddActionCallback(raw, [this, slot = slot] { OnActionSkill.Invoke(slot); });
    }
    // The key does not choose between delaying and ending: it raises the finish event, not the
    // events of those two buttons.
    AddActionCallback(RAW::DELAY_END_TURN, [this] { OnBtnFinishTurnClicked.Invoke(); });
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnBtnSkillPrepareClicked.Listen({this, &Self::RelaySkillPrepareClicked});
    InputEvents::OnBtnSkillExecuteClicked.Listen({this, &Self::RelaySkillExecuteClicked});
    InputEvents::OnBtnSkillPointerEnter.Listen({this, &Self::RelaySkillPointerEnter});
    InputEvents::OnBtnSkillPointerExit.Listen({this, &Self::RelaySkillPointerExit});
    InputEvents::OnBtnDelayTurnClicked.Listen({this, &Self::RelayDelayTurnClicked});
    InputEvents::OnBtnEndTurnClicked.Listen({this, &Self::RelayEndTurnClicked});
    InputEvents::OnBtnReinforcementClicked.Listen({this, &Self::RelayReinforcementClicked});
    InputEvents::OnTimelineTurnEntityPointerEnter.Listen({this, &Self::RelayTurnEntityPointerEnter});
    InputEvents::OnTimelineTurnEntityPointerExit.Listen({this, &Self::RelayTurnEntityPointerExit});
}

void Self::DisableDependencies()
{
    // Also runs from the destructor and at the start of each EnableDependencies, so it can run
    // with nothing registered. Each entry must name the same object and method as its Listen.
    InputEvents::OnBtnSkillPrepareClicked.Unlisten({this, &Self::RelaySkillPrepareClicked});
    InputEvents::OnBtnSkillExecuteClicked.Unlisten({this, &Self::RelaySkillExecuteClicked});
    InputEvents::OnBtnSkillPointerEnter.Unlisten({this, &Self::RelaySkillPointerEnter});
    InputEvents::OnBtnSkillPointerExit.Unlisten({this, &Self::RelaySkillPointerExit});
    InputEvents::OnBtnDelayTurnClicked.Unlisten({this, &Self::RelayDelayTurnClicked});
    InputEvents::OnBtnEndTurnClicked.Unlisten({this, &Self::RelayEndTurnClicked});
    InputEvents::OnBtnReinforcementClicked.Unlisten({this, &Self::RelayReinforcementClicked});
    InputEvents::OnTimelineTurnEntityPointerEnter.Unlisten({this, &Self::RelayTurnEntityPointerEnter});
    InputEvents::OnTimelineTurnEntityPointerExit.Unlisten({this, &Self::RelayTurnEntityPointerExit});
}

void Self::RelaySkillPrepareClicked(Data::ISkill* skill, bool interactable)
{
    // The flag is handed on, not tested: a click on a button that is not interactable reaches the
    // listeners too, with false.
    OnBtnSkillPrepareClicked.Invoke(skill, interactable);
}
void Self::RelaySkillExecuteClicked(Data::ISkill* skill, bool prepared)
{
    OnBtnSkillExecuteClicked.Invoke(skill, prepared);
}
void Self::RelaySkillPointerEnter(Data::ISkill* skill) { OnBtnSkillPointerEnter.Invoke(skill); }
void Self::RelaySkillPointerExit(Data::ISkill* skill) { OnBtnSkillPointerExit.Invoke(skill); }
void Self::RelayDelayTurnClicked() { OnBtnDelayTurnClicked.Invoke(); }
void Self::RelayEndTurnClicked() { OnBtnEndTurnClicked.Invoke(); }
void Self::RelayReinforcementClicked() { OnBtnReinforcementClicked.Invoke(); }
void Self::RelayTurnEntityPointerEnter(Battle::ITurnEntity* entity) { OnTimelineTurnEntityPointerEnter.Invoke(entity); }
void Self::RelayTurnEntityPointerExit(Battle::ITurnEntity* entity) { OnTimelineTurnEntityPointerExit.Invoke(entity); }

} // namespace Cindral::Dungeon::UI
