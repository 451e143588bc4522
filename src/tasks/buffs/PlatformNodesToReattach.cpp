/*
 * Compares each node of a platform with the platform's container by climbing the node's parents,
 * and collects the transforms that never reach it.
 */
#include "tasks/buffs/PlatformNodesToReattach.h"

#include "entities/INodeContainer.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

// The climb starts at the parent, so the container does not count as below itself.
bool IsBelow(const Brasswick::Engine::Transform& transform, const Brasswick::Engine::Transform* container)
{
    for (const Brasswick::Engine::Transform* parent = transform.Parent(); parent; parent = parent->Parent()) {
        if (parent == container) return true;
    }
    return false;
}

} // namespace

std::vector<Brasswick::Engine::Transform*> PlatformNodesToReattach(const Entities::INodeContainer& platform)
{
    Brasswick::Engine::GameObject* container = platform.GetContainer();
    std::vector<Brasswick::Engine::Transform*> loose;
    // Without a container there is nothing to reattach to, so the list comes back empty instead of
    // naming all nodes.
    if (!container) return loose;
    for (Entities::Node* node : platform.GetNodes()) {
        Brasswick::Engine::Transform& transform = node->GetGameObject()->GetTransform();
        if (!IsBelow(transform, &container->GetTransform())) loose.push_back(&transform);
    }
    return loose;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
