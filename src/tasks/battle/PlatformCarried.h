#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeContainer;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Battle::Tasks {

// Every Node below the platform's container, inactive ones included, in hierarchy order.
std::vector<Entities::Node*> PlatformNodesBelow(const Entities::INodeContainer& platform);

} // namespace Cindral::Dungeon::Battle::Tasks
