/*
 * Turns exploration input into events for moving on, changing unit and triggering a dungeon event,
 * and answers some input itself by updating the interface. The shoulder codes are bound directly;
 * the bus events and the gamepad's OnDown are joined in EnableDependencies. Clicks on a unit and
 * hovers over a skill go straight to UI elements found through UIManager, without raising an event
 * of this class.
 */
#include "ui/input/InputInterpreterUIExploIdle.h"

#include "entities/INodeControllable.h"
#include "entities/INodePlayable.h"
#include "framework/input/InputContext.h"
#include "framework/input/InputEnum.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/battle/UISkills.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUIExploIdle;

Self::~InputInterpreterUIExploIdle()
{
    // The gamepad interpreter may already be gone with the context: only the static bus.
    LeaveBus();
}

void Self::CleanEvents()
{
    OnRoomMove.Clear();
    OnNext.Clear();
    OnPrev.Clear();
    OnEventTriggered.Clear();
}

void Self::SetupBindings()
{
    using RAW = Brasswick::Input::InputEnum::RAW;
    AddActionCallback(RAW::RIGHT_SHOULDER_1, [this] { OnNext.Invoke(); });
    AddActionCallback(RAW::LEFT_SHOULDER_1, [this] { OnPrev.Invoke(); });
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnEventTriggered.Listen({this, &Self::RelayEventTriggered});
    InputEvents::OnBtnNodePlayableClicked.Listen({this, &Self::ShowUnitSkills});
    InputEvents::OnBtnSkillPointerEnter.Listen({this, &Self::ShowSkillTooltip});
    InputEvents::OnBtnSkillPointerExit.Listen({this, &Self::HideSkillTooltip});
    // The pad's room move comes from the context's gamepad interpreter, when there is one.
    gamepad = context ? context->Get<InputInterpreterGamepad>() : nullptr;
    // The field remembers the interpreter so that DisableDependencies removes the callback from
    // the same one it was added to, whatever the context holds by then.
    if (gamepad) gamepad->OnDown.Add({this, &Self::OnGamepadDown});
}

void Self::DisableDependencies()
{
    LeaveBus();
    if (gamepad) gamepad->OnDown.Remove({this, &Self::OnGamepadDown});
    // Cleared so that a second disable, or the one at the start of the next enable, does not touch
    // a stale pointer.
    gamepad = nullptr;
}

void Self::LeaveBus()
{
    InputEvents::OnEventTriggered.Unlisten({this, &Self::RelayEventTriggered});
    InputEvents::OnBtnNodePlayableClicked.Unlisten({this, &Self::ShowUnitSkills});
    InputEvents::OnBtnSkillPointerEnter.Unlisten({this, &Self::ShowSkillTooltip});
    InputEvents::OnBtnSkillPointerExit.Unlisten({this, &Self::HideSkillTooltip});
}

void Self::RelayEventTriggered(Entities::INodeDungeonEvent* event)
{
    OnEventTriggered.Invoke(event);
}

void Self::ShowUnitSkills(Entities::INodePlayable* unit)
{
    // The cast gives null both for a null unit and for one that is not controllable, and either
    // leaves the skill bar as it is.
    auto* controllable = dynamic_cast<Entities::INodeControllable*>(unit);
    if (!controllable) return;
    if (UISkills* bar = UIManager::GetUI<UISkills>()) bar->Display(controllable);
}

void Self::ShowSkillTooltip(Data::ISkill* skill)
{
    // When GetUI finds no tooltip, the hover has no effect.
    if (UISkillInfoContainer* tooltip = UIManager::GetUI<UISkillInfoContainer>()) tooltip->ShowFull(skill, false, false, false);
}

void Self::HideSkillTooltip(Data::ISkill* /*skill*/)
{
    if (UISkillInfoContainer* tooltip = UIManager::GetUI<UISkillInfoContainer>()) tooltip->Hide();
}

void Self::OnGamepadDown(ControllerManager::CONTROLLER_MAPPING mapping)
{
    // Other mappings are ignored here; the shoulders reach this class through the raw codes in
    // SetupBindings.
    if (mapping == ControllerManager::CONTROLLER_MAPPING::ACTION_TOP_ROW_1) OnRoomMove.Invoke();
}

} // namespace Cindral::Dungeon::UI
