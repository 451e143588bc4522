#pragma once

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Config {

// Predicates on any registry entry, whatever its capabilities. No side effects.
class SearchAllConstraints {
public:
    // A destroyable that is dead (SearchINodeDestroyableConstraints::Dead); nothing else is.
    static bool Dead(Dungeon::Entities::INode* entry);
    static bool NotDead(Dungeon::Entities::INode* entry);
    // A unit or an interactive object by its own active flag; anything else is active.
    static bool Active(Dungeon::Entities::INode* entry);
    // A node by the unit beside it on its object, if any; else active.
    static bool Active(Dungeon::Entities::Node* node);
};

} // namespace Cindral::Config
