/*
 * Looks up the selection at call time through the event system; without one the result is null.
 */
#include "platform/ui/BaseEventData.h"

#include "platform/ui/EventSystem.h"

namespace Brasswick::Engine {

GameObject* BaseEventData::SelectedObject() const
{
    return eventSystem ? eventSystem->CurrentSelectedGameObject() : nullptr;
}

} // namespace Brasswick::Engine
