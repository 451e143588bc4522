/*
 * Finds the GUID text of a component by stepping from its object to its node and then to its
 * identity.
 */
#include "data/BuffTargetGuid.h"

#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueId.h"

namespace Cindral::Dungeon::Data {

std::string BuffTargetGuid::WriteComponent(const Brasswick::Engine::Component* unit)
{
    // Each step passes null on, so a missing link is never dereferenced.
    const Brasswick::Engine::GameObject* object = unit ? unit->GetGameObject() : nullptr;
    auto* node = object ? object->GetComponent<Entities::Node>() : nullptr;
    Saves::UniqueId* identity = node ? node->UniqueId() : nullptr;
    return identity ? identity->GetGuid().ToString() : std::string();
}

} // namespace Cindral::Dungeon::Data
