/*
 * Follows the entity to its node and then to its scene object; a null at any step ends in the
 * placeholder.
 */
#include "helpers/NodeName.h"

#include "entities/Node.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Config {

std::string NodeName::Of(Dungeon::Entities::INode* node)
{
    Dungeon::Entities::Node* component = node ? node->Get() : nullptr;
    const Brasswick::Engine::GameObject* object = component ? component->GetGameObject() : nullptr;
    return object ? object->Name() : "(none)";
}

} // namespace Cindral::Config
