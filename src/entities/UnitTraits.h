#pragma once

#include <memory>

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableKilled;
}

namespace Cindral::Dungeon::Entities {

class INodeDestroyable;

// One row of the unit trait table: what sets a unit kind apart from the standard unit. The
// interface and record columns describe the kind's classes (its bases and its record class);
// the unit base reads the others (revival rule, metal, default hit and search points, death).
struct UnitTraits {
    // The capability forms a kind carries, as bits.
    enum INTERFACE : unsigned {
        NONE = 0,
        T = 1u << 0,        // yields cognition points once dead (INodeTacticalPointCollectable)
        H_TROOP = 1u << 1,  // collector that may not collect (INodeHacker, troop form)
        H_CMD = 1u << 2,    // collector without a cap (INodeHacker, commander form)
        H_ENEMY = 1u << 3,  // enemy collector (INodeHacker, enemy form)
        P = 1u << 4,        // commanded by the player (INodePlayable)
        S = 1u << 5,        // sounds follow it (IFmodAttachable)
    };
    // The record's set-up: name only; name and cognition points; name and data-net researcher;
    // the kind's own.
    enum class SETUP { N, N_P, N_R, OWN };
    // The record's initialisation: the standard; with data-net radius and collection held at 0;
    // the kind's own.
    enum class INITIALIZE { I, I0, OWN };
    // The record's restore: the standard; with a data-net researcher of the loaded record's own;
    // the kind's own.
    enum class INJECT { J, J_R, OWN };
    enum class REVIVABLE {
        STANDARD,                   // once, when the definition allows it
        ALWAYS,                     // after any number of revivals
        REANIMATION_PROTOCOL,       // while its reanimation buff is below its count
        REANIMATION_PROTOCOL_ONCE,  // while it carries its reanimation buff, once
    };
    // FLAG: the record's flag; NO: never metallic.
    enum class METALLIC { FLAG, NO };
    // FIRST: the first "_HIT_" point; FIELD: the template's "defaultHitPoint".
    enum class HIT_POINT { FIRST, FIELD };
    // BASE: none, the unit's own object serves; FIELD: the template's "defaultSearchPoint".
    enum class SEARCH_POINT { BASE, FIELD };
    enum class KILL_ACTION {
        DEFAULT,
        MITES,
        SPINDREL_REVENANT,
        RAVAGER,
        RAVAGER_HEAVY,
        ORRIVAX,
        ORRIVAX_FIREBALL_MOVEABLE,
    };

    // The scene component's class name.
    const char* kind = "";
    unsigned interfaces = NONE;
    SETUP setup = SETUP::N_P;
    INITIALIZE initialize = INITIALIZE::I;
    INJECT inject = INJECT::J;
    REVIVABLE revivable = REVIVABLE::STANDARD;
    METALLIC metallic = METALLIC::FLAG;
    HIT_POINT hitPoint = HIT_POINT::FIRST;
    SEARCH_POINT searchPoint = SEARCH_POINT::BASE;
    KILL_ACTION killAction = KILL_ACTION::DEFAULT;

    bool Has(INTERFACE form) const { return (interfaces & form) != 0; }
    // A new death action of the row's class for the unit; the default death for a unit that is
    // not of the class the row names.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> NewActionKill(INodeDestroyable* unit) const;
};

} // namespace Cindral::Dungeon::Entities
