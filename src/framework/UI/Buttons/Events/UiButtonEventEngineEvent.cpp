/*
 * Passes the input event's data to the record's callback list; a record without a list does
 * nothing.
 */
#include "framework/UI/Buttons/Events/UiButtonEventEngineEvent.h"

namespace Brasswick::UI {

void UiButtonEventEngineEvent::EventTriggered(UiButtonEventDataEngineEvent& record, UiButton&, UiButton::EVENT,
                                              Engine::BaseEventData* eventData)
{
    if (record.engineEvent) record.engineEvent->Invoke(eventData);
}

} // namespace Brasswick::UI
