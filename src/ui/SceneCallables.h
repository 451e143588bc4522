#pragma once

#include "platform/ui/CallableRegistry.h"

namespace Cindral::UI {

// A handler content may bind to a button's authored calls, registered once per run (content
// is registered again by every game a test starts).
template <class T>
void Clickable(const char* component, const char* method, void (T::*handler)())
{
    if (Brasswick::Engine::CallableRegistry::Find(component, method)) return;
    Brasswick::Engine::CallableRegistry::RegisterMethod<T>(
        component, method, 0, [handler](T& target, const Brasswick::Engine::CallArgument&) { (target.*handler)(); });
}

// The same for a handler taking the call's authored bool.
template <class T>
void Clickable(const char* component, const char* method, void (T::*handler)(bool))
{
    if (Brasswick::Engine::CallableRegistry::Find(component, method)) return;
    Brasswick::Engine::CallableRegistry::RegisterMethod<T>(
        component, method, 1,
        [handler](T& target, const Brasswick::Engine::CallArgument& argument) { (target.*handler)(std::get<bool>(argument)); });
}

} // namespace Cindral::UI
