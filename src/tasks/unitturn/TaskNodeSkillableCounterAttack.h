#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class BuffCounterExecuteSkill;
class ISkill;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class INodeDestroyable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// An attacked unit's one chance to answer its attacker, by the counter buffs it holds, in this
// order: its counter skill, a free walk up to the attacker, and a counter strike with its best
// counter-capable base attack, which spends a charge of the counter-attack buff. Both units
// must be alive when it starts; that is not asked again between the answers. Runs at once, so
// the attack that drew it keeps the main task.
class TaskNodeSkillableCounterAttack : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                       public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodeSkillableCounterAttack(Entities::INodeSkillable* owner, Entities::INodeDestroyable* target);

    Entities::INodeDestroyable* GetTarget() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The skill the buff names, unless its use check refuses it now; run without an attack type.
    Brasswick::Engine::Routine CounterSkill(const Data::BuffCounterExecuteSkill& buff);
    // A free walk to the nearest cell beside the unit, as far as one move use reaches.
    Brasswick::Engine::Routine CounterMove(Entities::INodeDestroyable* other);
    // The announcement, the charge spent, then the skill's attack as a counter-attack.
    Brasswick::Engine::Routine CounterAttack(std::shared_ptr<Data::ISkill> skill,
                                             std::shared_ptr<Grids::TargetDestroyableInfo> targetInfo);

private:
    Entities::INodeDestroyable* target;
    Entities::INodeDestroyable* nodeDestroyable = nullptr;
    Entities::INodeBuffable* nodeBuffable = nullptr;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
