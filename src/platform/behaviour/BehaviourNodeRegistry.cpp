#include "platform/behaviour/BehaviourNodeRegistry.h"

#include "platform/behaviour/BehaviourSelector.h"
#include "platform/behaviour/BehaviourSequence.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace Brasswick::Engine {

BehaviourNodeRegistry::BehaviourNodeRegistry()
{
    Register<BehaviourSequence>("Sequence");
    Register<BehaviourSelector>("Selector");
}

bool BehaviourNodeRegistry::Register(std::string typeName, Factory factory)
{
    if (!ComponentRegistry::IsValidTypeName(typeName) || !factory) {
        Log::Error("BehaviourNodeRegistry: malformed node type name '" + typeName + "'");
        return false;
    }
    if (factories.count(typeName)) {
        Log::Error("BehaviourNodeRegistry: node type '" + typeName + "' is already registered");
        return false;
    }
    factories.emplace(std::move(typeName), std::move(factory));
    return true;
}

bool BehaviourNodeRegistry::Contains(std::string_view typeName) const
{
    return factories.find(typeName) != factories.end();
}

std::unique_ptr<BehaviourNode> BehaviourNodeRegistry::Create(std::string_view typeName) const
{
    const auto found = factories.find(typeName);
    return found == factories.end() ? nullptr : found->second();
}

} // namespace Brasswick::Engine
