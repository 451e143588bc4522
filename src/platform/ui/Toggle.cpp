#include "platform/ui/Toggle.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIObjectPath.h"

namespace Brasswick::Engine {

void Toggle::SetGroup(ToggleGroup* value)
{
    if (ToggleGroup* old = group.Get()) old->Remove(this);
    group = value;
    if (value) {
        value->Add(this);
        if (isOn) value->TurnOthersOff(this);
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify)
{
    if (value == isOn) return;
    ToggleGroup* owner = group.Get();
    if (value && owner) owner->TurnOthersOff(this);
    isOn = value;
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
}

void Toggle::OnDisable()
{
    Selectable::OnDisable();
    if (ToggleGroup* owner = group.Get()) owner->Remove(this);
    group = nullptr;
}

void Toggle::LoadFields(const FieldReader& fields)
{
    Selectable::LoadFields(fields);
    isOn = fields.GetBool("isOn", isOn);
    groupPath = fields.GetString("group", groupPath);
    onValueChanged.Persistent().Load(fields, "onValueChanged");
}

} // namespace Brasswick::Engine
