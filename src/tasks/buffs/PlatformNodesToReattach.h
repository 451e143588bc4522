#pragma once

#include <vector>

namespace Brasswick::Engine {
class Transform;
}
namespace Cindral::Dungeon::Entities {
class INodeContainer;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The transforms of the nodes a platform carries that are not (any more) below its container,
// in the platform's order: a restore put them back on their cells without their parent.
std::vector<Brasswick::Engine::Transform*> PlatformNodesToReattach(const Entities::INodeContainer& platform);

} // namespace Cindral::Dungeon::Buffs::Tasks
