/*
 * Maps type names to factories that make behaviour nodes, with Create calling the factory it finds
 * for a new node each time.
 */
#include "platform/behaviour/BehaviourNodeRegistry.h"

#include "platform/behaviour/BehaviourSelector.h"
#include "platform/behaviour/BehaviourSequence.h"

namespace Brasswick::Engine {

BehaviourNodeRegistry::BehaviourNodeRegistry()
{
    // The built-in names are taken first, so a later registration of "Sequence" or "Selector" is
    // turned down.
    Register<BehaviourSequence>("Sequence");
    Register<BehaviourSelector>("Selector");
}

bool BehaviourNodeRegistry::Register(std::string typeName, Factory factory)
{
    return factories.Add(std::move(typeName), std::move(factory));
}

bool BehaviourNodeRegistry::Contains(std::string_view typeName) const
{
    return factories.Contains(typeName);
}

std::unique_ptr<BehaviourNode> BehaviourNodeRegistry::Create(std::string_view typeName) const
{
    const Factory* factory = factories.Find(typeName);
    return factory ? (*factory)() : nullptr;
}

} // namespace Brasswick::Engine
