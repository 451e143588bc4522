#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

// Calls `call(handler)` on every live, active and enabled component of the object that
// implements Handler, in component order. A throwing handler is logged and the rest still run;
// a handler that destroys another (or the object) skips the dead.
template <class Handler, class Call>
void DispatchToHandlers(GameObject* object, const char* what, Call&& call)
{
    if (!object) return;
    struct Found {
        Component* component;
        Handler* handler;
        std::shared_ptr<const Lifetime> lifetime;
    };
    std::vector<Found> handlers;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (auto* handler = dynamic_cast<Handler*>(component)) {
            handlers.push_back({component, handler, component->LifetimeToken()});
        }
    }
    for (Found& found : handlers) {
        if (!found.lifetime->IsAlive() || !found.component->IsActiveAndEnabled()) continue;
        Handler* handler = found.handler;
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Log::Exception(std::string(what) + ": " + error.what());
        } catch (...) {
            Log::Exception(std::string(what) + ": an unknown exception");
        }
    }
}

} // namespace Brasswick::Engine
