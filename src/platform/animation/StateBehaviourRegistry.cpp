#include "platform/animation/StateBehaviourRegistry.h"

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace Brasswick::Engine {

bool StateBehaviourRegistry::Register(std::string typeName, Factory factory)
{
    if (!ComponentRegistry::IsValidTypeName(typeName) || !factory) {
        Log::Error("StateBehaviourRegistry: refused a malformed hook type name or empty factory");
        return false;
    }
    if (factories.contains(typeName)) {
        Log::Error("StateBehaviourRegistry: hook type '" + typeName + "' is already registered");
        return false;
    }
    factories.emplace(std::move(typeName), std::move(factory));
    return true;
}

bool StateBehaviourRegistry::Contains(std::string_view typeName) const
{
    return factories.find(typeName) != factories.end();
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(std::string_view typeName) const
{
    const auto it = factories.find(typeName);
    return it == factories.end() ? nullptr : it->second();
}

} // namespace Brasswick::Engine
