/*
 * Finds the event system on the component's own object and reports its selection, null when there
 * is none.
 */
#include "framework/Utils/EventSystemDebug.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace Brasswick::Utils {

Engine::EventSystem* EventSystemDebug::EventSystem()
{
    // A lookup that finds nothing leaves the reference empty, so the next call searches again.
    if (!eventSystem && GetGameObject()) {
        eventSystem = Engine::ObjectRef<Engine::EventSystem>(GetGameObject()->GetComponent<Engine::EventSystem>());
    }
    return eventSystem.Get();
}

Engine::GameObject* EventSystemDebug::SelectedGameObject()
{
    Engine::EventSystem* system = EventSystem();
    return system ? system->CurrentSelectedGameObject() : nullptr;
}

} // namespace Brasswick::Utils
