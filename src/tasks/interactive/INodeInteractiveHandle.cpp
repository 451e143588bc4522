/*
 * Pairs a raw object pointer with a reference to its scene component, and tests that reference on
 * each read.
 */
#include "tasks/interactive/INodeInteractiveHandle.h"

#include "entities/INodeInteractive.h"
#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// The watched flag is settled here, because a null component later could mean either destroyed or
// never a component.
INodeInteractiveHandle::INodeInteractiveHandle(Entities::INodeInteractive* object)
    : object(object), component(dynamic_cast<Brasswick::Engine::Component*>(object)), watched(component.Get() != nullptr)
{
}

Entities::INodeInteractive* INodeInteractiveHandle::Get() const
{
    if (watched && !component.Get()) return nullptr;
    return object;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
