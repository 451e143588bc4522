#pragma once

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Config {

// Predicates on skill owners: whether they can move, attack or act, read from their skills and
// the marker buffs they hold. No side effects.
class SearchINodeSkillableConstraints {
public:
    using INodeSkillable = Dungeon::Entities::INodeSkillable;

    // The enemy the unit must attack: its forced target while that one is hostile, active,
    // alive and not stealthed; else the first unstealthed taunting enemy whose taunt
    // circle holds a cell of the unit's footprint; else null.
    static Dungeon::Entities::INodeDestroyable* GetAggroTarget(INodeSkillable* unit);

    // It has a move skill whose use check passes (skipped for a free move, which counts even
    // where the turn's rules would forbid it), and is neither disabled nor immobilized.
    static bool CanDoMoveAction(INodeSkillable* owner, bool freeMove);
    // It has a move skill, walks, and is neither disabled nor immobilized; the move's use check
    // is not asked.
    static bool CanMove(INodeSkillable* owner);
    // It is not disarmed.
    static bool CanAttack(INodeSkillable* owner);
    // Its action budget allows it, and it is neither disabled nor disarmed.
    static bool CanDoAction(INodeSkillable* owner);
};

} // namespace Cindral::Config
