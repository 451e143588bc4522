#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class EventSystem;
class GameObject;
} // namespace Brasswick::Engine

namespace Brasswick::Utils {

// Shows the UI's event routing in the inspector-like dumps: the event system and what it
// has selected.
class EventSystemDebug : public Engine::Component {
public:
    // The cached event system; looked up on this object the first time.
    Engine::EventSystem* EventSystem();
    // The event system's selected object, or null.
    Engine::GameObject* SelectedGameObject();

private:
    Engine::ObjectRef<Engine::EventSystem> eventSystem;
};

} // namespace Brasswick::Utils
