#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Config {

// Predicates on entities that can be damaged and killed: life, revival and targeting. They read
// the entity only through its capabilities and have no side effects.
class SearchINodeDestroyableConstraints {
public:
    using INodeDestroyable = Dungeon::Entities::INodeDestroyable;

    // It can currently be destroyed.
    static bool Active(INodeDestroyable* entity);
    // No life, or health below 1.
    static bool Dead(INodeDestroyable* entity);
    static bool NotDead(INodeDestroyable* entity);
    static bool Revivable(INodeDestroyable* entity);
    // Active, and alive or a revivable body that is not a commander's: a fallen commander is
    // revived by its own rules, never targeted.
    static bool Targetable(INodeDestroyable* entity);
    // Health at its maximum; false without life.
    static bool HasMaxHpHealth(INodeDestroyable* entity);
    // Not hidden by stealth (any stealth kind) and not escaping.
    static bool CanReceiveOpportunityAttack(INodeDestroyable* entity);
    // The player's live, active units whose stored main data-net range covers a cell of the
    // entity's current footprint, in registry order; empty for null.
    static std::vector<Dungeon::Entities::INodeControllable*> InLumivellRange(INodeDestroyable* entity);
};

} // namespace Cindral::Config
