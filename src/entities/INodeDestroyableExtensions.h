#pragma once

namespace Cindral::Dungeon::Entities {

class INodeDestroyable;

// Rules on entities that can be damaged. Here: whether the player has scanned one; the damage
// predictions and texts come with the node-extension work.
class INodeDestroyableExtensions {
public:
    // False for null; else true unless the entity is of a side the player scans and has never
    // been inside a main data-net range.
    static bool IsScanned(const INodeDestroyable* node);
};

} // namespace Cindral::Dungeon::Entities
