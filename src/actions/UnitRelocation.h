#pragma once

#include <vector>

namespace Brasswick::Engine {
class Transform;
}
namespace Cindral::Dungeon::Entities {
class INode;
class NodeOrbdrone;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Actions {

// What the actions that move a unit at once need of it: its scene transform and the drones
// that follow it and move with it.
class UnitRelocation {
public:
    // The unit's scene object's transform; null without a node or object.
    static Brasswick::Engine::Transform* TransformOf(Entities::INode* unit);
    // The registered drones whose followed node is the unit, in registry order.
    static std::vector<Entities::NodeOrbdrone*> Followers(const Entities::INode* unit);
};

} // namespace Cindral::Dungeon::Actions
