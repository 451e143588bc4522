#pragma once

#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {

class INode;

// Scene helpers of grid entities. Here: the hit points of a unit; the other helpers come with
// the node-extension work.
class NodeUtils {
public:
    // Four empty points "POINT_HIT_200".."POINT_HIT_203" under `parent`, at the corners of the
    // node's footprint shrunk by 0.2, 1.1 up, around its centre offset; the node's renderer then
    // collects its points again. Nothing for a null node or parent.
    static void AddHitPoints(INode* node, Brasswick::Engine::GameObject* parent);
    // A data-net "in range" flag: stores the value and latches the matching has-been flag at
    // true (a false value never clears it).
    static void SetInRange(bool& inRange, bool& hasBeen, bool value)
    {
        inRange = value;
        if (!hasBeen) hasBeen = value;
    }
    // The live "_HIT_" points of the node's renderer, in collection order; none without one.
    static std::vector<Brasswick::Engine::GameObject*> GetHitPoints(const INode& node);
};

// Side and kind rules of grid entities; all false for a null node. The class rules are by exact
// class: a subclass (the rival sect's commander) does not count.
class INodeExtensions {
public:
    static bool IsForgewright(const INode* node);
    static bool IsVexilLord(const INode* node);
    // A side member whose side is the mission's side of the player's faction.
    static bool IsCindral(const INode* node);
    // A unit whose entity is of the player's side and a troop.
    static bool IsTroop(const INode* node);
};

} // namespace Cindral::Dungeon::Entities
