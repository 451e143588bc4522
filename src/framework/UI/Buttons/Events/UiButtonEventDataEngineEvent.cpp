/*
 * Loads the optional callback list of an event record.
 */
#include "framework/UI/Buttons/Events/UiButtonEventDataEngineEvent.h"

#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

void UiButtonEventDataEngineEvent::LoadFields(const Engine::FieldReader& fields, const Engine::Component& owner)
{
    // Dropped first, so reloading without the field leaves no old list.
    engineEvent.reset();
    if (!fields.Has("engineEvent")) return;
    engineEvent.emplace(&owner);
    engineEvent->Persistent().Load(fields, "engineEvent");
}

} // namespace Brasswick::UI
