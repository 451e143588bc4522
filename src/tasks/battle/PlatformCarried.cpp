/*
 * Lists the nodes a platform carries by searching its container's hierarchy; a platform without a
 * container gives an empty list.
 */
#include "tasks/battle/PlatformCarried.h"

#include "entities/INodeContainer.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Battle::Tasks {

std::vector<Entities::Node*> PlatformNodesBelow(const Entities::INodeContainer& platform)
{
    Brasswick::Engine::GameObject* container = platform.GetContainer();
    if (!container) return {};
    std::vector<Entities::Node*> found;
    for (Entities::Node* node : container->GetComponentsInChildren<Entities::Node>(true)) {
        // A node on the container itself is not carried, so it is left out.
        if (node->GetGameObject() != container) found.push_back(node);
    }
    return found;
}

} // namespace Cindral::Dungeon::Battle::Tasks
