/*
 * Forwards registration and lookup to one NamedRegistry of factories, so a type must be registered
 * before Create can build it.
 */
#include "platform/animation/StateBehaviourRegistry.h"

#include "platform/animation/StateMachineBehaviour.h"

namespace Brasswick::Engine {

bool StateBehaviourRegistry::Register(std::string typeName, Factory factory)
{
    return factories.Add(std::move(typeName), std::move(factory));
}

bool StateBehaviourRegistry::Contains(std::string_view typeName) const
{
    return factories.Contains(typeName);
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(std::string_view typeName) const
{
    // The factory runs on each call, and the caller owns the result.
    const Factory* factory = factories.Find(typeName);
    return factory ? (*factory)() : nullptr;
}

} // namespace Brasswick::Engine
