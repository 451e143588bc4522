#pragma once

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Config {

// Predicates on skill owners: whether they can move, attack or act, read from their skills and
// the marker buffs they hold. No side effects.
class SearchINodeSkillableConstraints {
public:
    using INodeSkillable = Dungeon::Entities::INodeSkillable;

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
