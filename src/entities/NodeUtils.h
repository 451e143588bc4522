#pragma once

#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {

class INode;

// Scene helpers of grid entities.
class NodeUtils {
public:
    // Four empty points "POINT_HIT_200".."POINT_HIT_203" under `parent`, at the corners of the
    // node's footprint shrunk by 0.2, 1.1 up, around its centre offset; the node's renderer then
    // collects its points again. Nothing for a null node or parent.
    static void AddHitPoints(INode* node, Brasswick::Engine::GameObject* parent);
    // Keeps `keepObject` as scenery under `parent`, destroys the node's object at the end of the
    // frame and despawns every grid entity on it at once. Null objects are skipped.
    static void RemoveNode(Brasswick::Engine::GameObject* keepObject, Brasswick::Engine::GameObject* nodeObject,
                           Brasswick::Engine::GameObject* parent);
    // A data-net "in range" flag: stores the value and latches the matching has-been flag at
    // true (a false value never clears it).
    static void SetInRange(bool& inRange, bool& hasBeen, bool value)
    {
        inRange = value;
        if (!hasBeen) hasBeen = value;
    }
    // The live "_HIT_" points of the node's renderer, in collection order; none without one.
    static std::vector<Brasswick::Engine::GameObject*> GetHitPoints(const INode& node);
    // Appends every object below and including `object` whose name holds "_SEARCH_", depth first.
    static void CollectSearchPoints(Brasswick::Engine::GameObject& object, std::vector<Brasswick::Engine::GameObject*>& found);
};

// Side and kind rules of grid entities; all false for a null node. The class rules are by exact
// class: a subclass (the rival sect's commander) does not count.
class INodeExtensions {
public:
    static bool IsForgewright(const INode* node);
    static bool IsKyrathiForgewright(const INode* node);
    static bool IsKyrathiBoss(const INode* node);
    static bool IsVexilLord(const INode* node);
    // The objects whose threat the move preview warns of: the two turrets and the static fireball.
    static bool IsWarningNode(const INode* node);
    // A side member whose side is the mission's side of the player's faction.
    static bool IsCindral(const INode* node);
    // A unit whose entity is of the player's side and a troop.
    static bool IsTroop(const INode* node);
    // As IsTroop, with the entity's soldier-troop test.
    static bool IsHalvanni(const INode* node);
};

} // namespace Cindral::Dungeon::Entities
