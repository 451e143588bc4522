#pragma once

#include "tasks/buffs/TaskINodeBuffableTick.h"

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// After a unit's base attack, walks its buffs newest first: the physical-damage side buff is
// spent by a physical attack and the energy-damage one by an energetic attack (otherwise they
// are counted as any other buff); the damage, physical and energy armour-break side buffs are
// spent by every base attack; the armour-piercing one spends one of the attacks its side's copy
// counts, going when none is left; any other buff counted per base attack counts down. Spending
// takes the buff off the player's side and every active unit of it. Nothing without a unit.
class TaskINodeBuffableEndBaseAttack : public TaskINodeBuffableTick {
public:
    TaskINodeBuffableEndBaseAttack(Entities::INodeBuffable* unit, Data::ISkill* skill);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // Takes the buff off the player's side and its units; nothing, with one warning per tick,
    // when there is no player side.
    Brasswick::Engine::Routine Spend(std::shared_ptr<Data::Buff> buff);

    Data::ISkill* skill;
    bool warnedNoSide = false;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
