/*
 * Switches a target object on or off by the state's record, for live states and previews alike,
 * since Preview calls Begin.
 */
#include "framework/UI/Buttons/Effects/UiButtonEffectGameObject.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::UI {

Engine::GameObject* UiButtonEffectGameObject::GetgObject()
{
    return gObject.AtPath(*this, "UiButtonEffectGameObject", "object");
}

void UiButtonEffectGameObject::SetgObject()
{
    Engine::GameObject* parent = GetGameObject()->Parent();
    gObject.Set(parent ? parent->FindChild("GamepadHighlight") : nullptr);
}

void UiButtonEffectGameObject::Begin(UiButton::STATE state)
{
    Engine::GameObject* object = GetgObject();
    // With updateActive off, its default, the object keeps whatever active flag it has.
    if (!object || !updateActive) return;
    object->SetActive(GetButtonUpdate(state).active);
}

void UiButtonEffectGameObject::LoadFields(const Engine::FieldReader& fields)
{
    // The base reads the six state records; the fields after it are shared by all states.
    UiButtonEffect::LoadFields(fields);
    gObject.path = fields.GetString("gObject", gObject.path);
    updateActive = fields.GetBool("updateActive", updateActive);
}

} // namespace Brasswick::UI
