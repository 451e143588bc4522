/*
 * Keeps a skill-bar button in step with the skill bound to it. Binding, focus, blur and refresh
 * all lead to UpdateButton, which runs the skill's checks and passes the verdict to SetPressable.
 * Hover and click read the skill back through its weak handle and raise input events, so they do
 * nothing once it is gone. The held disable is a separate flag that stops clicks before any check
 * is made.
 */
#include "ui/battle/UIBtnEquipment.h"

#include "data/ActionErrorConfig.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/Skill.h"
#include "data/SkillBehaviourSound.h"
#include "data/SkillBehaviourTask.h"
#include "framework/sound/FmodExtensions.h"
#include "helpers/SearchISkillConstraints.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "saves/GameStateConfig.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UISkillButton.h"

#include <optional>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;
using ERROR = Data::ActionErrorConfig::ERROR;

namespace {

constexpr const char* kWho = "UIBtnEquipment";

// The skill's execute check, melee engagement not ignored; none without checks.
std::optional<ERROR> ExecuteCheck(const Data::ISkill& skill)
{
    const Data::ISkillInfo* info = skill.GetInfo();
    // An empty optional equals no ERROR value, not even NONE, so callers that compare with NONE
    // treat a skill without info as not executable.
    if (!info) return std::nullopt;
    return info->CanExecute(false);
}

bool Usable(Data::ISkill& skill)
{
    return ::Cindral::Config::SearchISkillConstraints::Usable(&skill);
}

std::string SkillName(const Data::ISkill* skill)
{
    if (!skill) return "none";
    const auto asset = skill->GetRefSkill();
    return asset ? asset->name : "a skill without asset";
}

} // namespace

template <class T>
UIBtnEquipment<T>::UIBtnEquipment() = default;
template <class T>
UIBtnEquipment<T>::~UIBtnEquipment() = default;

template <class T>
void UIBtnEquipment<T>::LoadFields(const FieldReader& fields)
{
    button = fields.GetString("button", button);
    inMeleeContainer = fields.GetString("inMeleeContainer", inMeleeContainer);
}

template <class T>
void UIBtnEquipment<T>::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Selectable>(fields, owner, "button", button, "UI button");
    ChildPath::CheckObject(fields, owner, "inMeleeContainer", inMeleeContainer);
}

// An empty path takes the button on the object itself, otherwise the child at the path. This runs
// on every update, so the mutable flag limits the warning to the first miss.
template <class T>
Selectable* UIBtnEquipment<T>::GetButton() const
{
    Selectable* found = button.empty() ? GetGameObject()->template GetComponent<Selectable>()
                                       : ChildPath::Find<Selectable>(*GetGameObject(), button);
    if (!found && !buttonReported) {
        buttonReported = true;
        Log::Warning(std::string("[") + kWho + "] '" + GetGameObject()->Name() + "' has no UI button" +
                     (button.empty() ? std::string() : " at '" + button + "'") + "; it is never pressable");
    }
    return found;
}

template <class T>
GameObject* UIBtnEquipment<T>::GetInMeleeContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), inMeleeContainer);
}

template <class T>
UIStateButton* UIBtnEquipment<T>::StateButton()
{
    return stateButton.OnOwnObject(*this, kWho, "UIStateButton");
}

template <class T>
UISkillButton* UIBtnEquipment<T>::SkillButton()
{
    return skillButton.OnOwnObject(*this, kWho, "UISkillButton");
}

template <class T>
bool UIBtnEquipment<T>::InMeta()
{
    return Boot::GameStateConfig::InMeta();
}

template <class T>
bool UIBtnEquipment<T>::IsInteractable() const
{
    const Selectable* selectable = GetButton();
    return selectable && selectable->Interactable();
}

// The new skill is passed along with the item because GetSkill still returns the previous one
// here, and a type warning would name the wrong skill. The item is stored first, so it is in place
// when the virtual SetSkill runs.
template <class T>
void UIBtnEquipment<T>::Initialize(Data::IEquipment* item, Data::ISkill* bound)
{
    StoreEquipment(item, bound);
    SetSkill(bound);
}

template <class T>
void UIBtnEquipment<T>::SetEquipment(Data::IEquipment* value)
{
    StoreEquipment(value, GetSkill());
}

// Null clears the item silently. An item of another type clears it too, with a warning, so the
// previous item does not survive a refused one. The typed pointer is kept beside a weak handle,
// which tells whether the object still lives.
template <class T>
void UIBtnEquipment<T>::StoreEquipment(Data::IEquipment* value, const Data::ISkill* forSkill)
{
    T* typed = dynamic_cast<T*>(value);
    if (value && !typed) {
        Log::Warning(std::string("[") + kWho + "] '" + GetGameObject()->Name() + "': the item of the skill '" +
                     SkillName(forSkill) + "' is not of the button's equipment type; none is kept");
    }
    equipment = typed;
    equipmentHandle = typed ? value->GetHandle() : std::weak_ptr<Data::IEquipment* const>();
}

// The raw pointer may dangle once the handle has expired, so the handle is tested first.
template <class T>
T* UIBtnEquipment<T>::GetEquipment() const
{
    return equipmentHandle.expired() ? nullptr : equipment;
}

// The handle must be set before UpdateButton, which reads the skill through GetSkill. Null leaves
// an empty handle, and outside the meta game the slot then becomes unpressable.
template <class T>
void UIBtnEquipment<T>::SetSkill(Data::ISkill* value)
{
    skill = value ? value->GetHandle() : std::weak_ptr<Data::ISkill* const>();
    if (UISkillButton* face = SkillButton()) face->Setup(value);
    UpdateButton();
}

// The handle leads to a pointer, so null comes back both when the handle has expired and when the
// pointer it holds is null. The lock ends with this call: use the result at once and do not store
// it.
template <class T>
Data::ISkill* UIBtnEquipment<T>::GetSkill() const
{
    const auto held = skill.lock();
    return held ? *held : nullptr;
}

// Writes the verdict in two places, the interactable flag that IsInteractable reads and the state
// button's state. Either component may be missing without stopping the other.
template <class T>
void UIBtnEquipment<T>::SetPressable(bool pressable)
{
    if (Selectable* selectable = GetButton()) selectable->SetInteractable(pressable);
    if (UIStateButton* state = StateButton()) {
        if (pressable) state->Enable();
        else state->Disable();
    }
}

template <class T>
void UIBtnEquipment<T>::UpdateButton()
{
    GameObject* melee = GetInMeleeContainer();
    // Hidden before any return below, so a mark from an earlier check cannot linger.
    if (melee) melee->SetActive(false);
    if (InMeta()) {
        SetPressable(true);
        return;
    }
    Data::ISkill* bound = GetSkill();
    if (!bound) {
        // Nothing bound, or the unit is gone: an empty slot.
        SetPressable(false);
        return;
    }
    const Data::SkillBehaviourTask* task = bound->GetBehaviourTask();
    const std::optional<ERROR> execute = ExecuteCheck(*bound);
    // The execute check counts only for a task that is executable. A usable skill without a task
    // is pressable whatever the check says; one with an executable task needs NONE, so both an
    // error and a missing info make it unpressable.
    if (Usable(*bound) && (!task || !task->IsExecutable() || execute == ERROR::NONE)) {
        SetPressable(true);
        return;
    }
    // Reached only by skills that were refused, so a pressable button does not show the mark.
    if (execute == ERROR::IS_AGGRO_IN_MELEE && melee) melee->SetActive(true);
    SetPressable(false);
}

template <class T>
void UIBtnEquipment<T>::Empty()
{
    if (UISkillButton* face = SkillButton()) face->Empty();
}

// Clears the hold but does not force the button on: a skill that fails its checks stays
// unpressable.
template <class T>
void UIBtnEquipment<T>::Enable()
{
    isDisabled = false;
    UpdateButton();
}

template <class T>
void UIBtnEquipment<T>::Disable()
{
    isDisabled = true;
    SetPressable(false);
}

template <class T>
void UIBtnEquipment<T>::Focus()
{
    if (UISkillButton* face = SkillButton()) face->Focus();
    UpdateButton();
}

template <class T>
void UIBtnEquipment<T>::Blur()
{
    if (UISkillButton* face = SkillButton()) face->Blur();
    UpdateButton();
}

// Takes the same path as a pointer click, held disable included. The handler here leaves the event
// unread, so null will do.
template <class T>
void UIBtnEquipment<T>::Trigger()
{
    OnPointerClick(static_cast<PointerEventData*>(nullptr));
}

template <class T>
void UIBtnEquipment<T>::Refresh()
{
    UpdateButton();
}

template <class T>
void UIBtnEquipment<T>::OnPointerEnter(PointerEventData*)
{
    Data::ISkill* bound = GetSkill();
    if (!bound) return;
    // The sound is for pressable buttons; the hover event below goes out for unpressable ones as
    // well.
    if (IsInteractable()) {
        if (const auto sound = bound->Get<Data::SkillBehaviourSound>()) {
            Cindral::Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), sound->GetHoverEvent());
        }
    }
    // The hub shows no skill tooltip.
    InputEvents::OnBtnSkillPointerEnter.Dispatch(bound);
    if (!isDisabled) UpdateButton();
}

template <class T>
void UIBtnEquipment<T>::OnPointerExit(PointerEventData*)
{
    Data::ISkill* bound = GetSkill();
    if (!bound) return;
    InputEvents::OnBtnSkillPointerExit.Dispatch(bound);
    if (isDisabled) UpdateButton();
}

// A preparable skill goes first and is raised even when unpressable, with the interactable flag
// passed along for the listener. Any other skill is checked afresh at click time instead of
// trusting the flag from the last update, and is dropped silently unless the check gives NONE.
template <class T>
void UIBtnEquipment<T>::RaiseClick(Data::ISkill& bound)
{
    const Data::SkillBehaviourTask* task = bound.GetBehaviourTask();
    if (task && task->IsPreparable()) {
        InputEvents::OnBtnSkillPrepareClicked.Dispatch(&bound, IsInteractable());
        return;
    }
    if (Usable(bound) && ExecuteCheck(bound) == ERROR::NONE) InputEvents::OnBtnSkillExecuteClicked.Dispatch(&bound, false);
}

template <class T>
void UIBtnEquipment<T>::OnPointerClick(PointerEventData*)
{
    if (isDisabled) return;
    if (Data::ISkill* bound = GetSkill()) RaiseClick(*bound);
}

// The member definitions live in this source file, so a button for another equipment type needs
// its own instantiation here, or its users will not link.
template class UIBtnEquipment<Data::IEquipment>;

} // namespace Cindral::Dungeon::UI
