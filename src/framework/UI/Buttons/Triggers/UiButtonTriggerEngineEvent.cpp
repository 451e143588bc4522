/*
 * Invokes an authored callback list, without arguments, each time the sibling button triggers
 * while this component is enabled.
 */
#include "framework/UI/Buttons/Triggers/UiButtonTriggerEngineEvent.h"

#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

UiButton* UiButtonTriggerEngineEvent::Button()
{
    return refButton.OnOwnObject(*this, "UiButtonTriggerEngineEvent", "button");
}

void UiButtonTriggerEngineEvent::OnButtonTriggered()
{
    if (engineEvent) engineEvent->Invoke();
}

void UiButtonTriggerEngineEvent::LoadFields(const Engine::FieldReader& fields)
{
    // Cleared before the check, so fields without "engineEvent" leave the component with no list
    // and OnButtonTriggered does nothing.
    engineEvent.reset();
    if (!fields.Has("engineEvent")) return;
    engineEvent.emplace(this);
    engineEvent->Persistent().Load(fields, "engineEvent");
}

} // namespace Brasswick::UI
