/*
 * Holds an on/off value and keeps three things in step with it: the other toggles of its group,
 * the check graphic and the listeners. Clicks pass through OnSubmit, which decides whether the
 * player may flip the value, and then SetIsOn; code calling SetIsOn directly skips those checks.
 * Loaded paths stay strings until Start looks up the objects.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/scene/ChildPath.h"
#include "platform/ui/UIObjectPath.h"

namespace Brasswick::Engine {

void Toggle::SetGroup(ToggleGroup* value)
{
    if (ToggleGroup* old = group.Get()) old->Remove(this);
    group = value;
    if (value) {
        value->Add(this);
        // A toggle that joins while on wins: the one already on is turned off.
        if (isOn) value->TurnOthersOff(this);
    }
}

void Toggle::SetCheckGraphic(Graphic* value)
{
    graphic = value;
    ShowState();
}

void Toggle::ShowState()
{
    if (Graphic* check = graphic.Get()) check->SetEnabled(isOn);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify)
{
    // Setting the current value again does nothing: no listener hears it and the group is left
    // alone.
    if (value == isOn) return;
    ToggleGroup* owner = group.Get();
    // The others go off while this one still reads off, so their listeners do not see it on yet.
    if (value && owner) owner->TurnOthersOff(this);
    isOn = value;
    ShowState();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    OnSubmit(eventData);
}

void Toggle::OnSubmit(BaseEventData&)
{
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // In a group that needs one on, the player cannot turn the one on off.
    if (isOn && group && !group->AllowSwitchOff()) return;
    SetIsOn(!isOn);
}

void Toggle::Start()
{
    Selectable::Start();
    if (!group && !groupPath.empty()) {
        GameObject* found = UIObjectPath::Find(*GetGameObject(), groupPath);
        if (auto* owner = found ? found->GetComponent<ToggleGroup>() : nullptr) SetGroup(owner);
    }
    if (!graphic && !graphicPath.empty()) {
        if (GameObject* found = GetGameObject()->FindChild(graphicPath)) graphic = found->GetComponent<Graphic>();
    }
    // LoadFields writes isOn directly, so a loaded value first reaches the graphic here.
    ShowState();
}

void Toggle::OnDisable()
{
    Selectable::OnDisable();
    // The group keeps plain pointers, so the toggle takes itself off the list when disabled.
    if (ToggleGroup* owner = group.Get()) owner->Remove(this);
    group = nullptr;
}

void Toggle::CheckFieldPaths(const FieldReader& fields) const
{
    Selectable::CheckFieldPaths(fields);
    ChildPath::Check<Graphic>(fields, *GetGameObject(), "graphic", graphicPath, "graphic");
    // A group that names nothing would leave the toggle ungrouped without a word.
    if (!groupPath.empty()) {
        const GameObject* found = UIObjectPath::Find(*GetGameObject(), groupPath);
        // Fail must not return here, since the next check reads through found.
        if (!found) fields.Fail("group", "no object '" + groupPath + "' in the scene");
        if (!found->GetComponent<ToggleGroup>()) fields.Fail("group", "object '" + groupPath + "' has no ToggleGroup");
    }
    onValueChanged.Persistent().CheckTargets(fields, "onValueChanged", *GetGameObject());
}

void Toggle::LoadFields(const FieldReader& fields)
{
    Selectable::LoadFields(fields);
    isOn = fields.GetBool("isOn", isOn);
    groupPath = fields.GetString("group", groupPath);
    graphicPath = fields.GetString("graphic", graphicPath);
    onValueChanged.Persistent().Load(fields, "onValueChanged");
}

} // namespace Brasswick::Engine
