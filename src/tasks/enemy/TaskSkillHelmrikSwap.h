#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class NodeVexilHelmrik;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The enemy bodyguard takes the place of the unit about to be struck: the two units trade cells
// and positions. Here: it notes the call ("TaskSkillHelmrikSwap <bodyguard> <attacked unit>")
// and trades the places at once, with no choreography and no use of the skill. Runs at once.
class TaskSkillHelmrikSwap : public Blackbox::Tasks::TaskItem<Entities::NodeVexilHelmrik*>,
                             public Blackbox::Tasks::ITaskInstant {
public:
    TaskSkillHelmrikSwap(Entities::NodeVexilHelmrik* bodyguard, Data::ISkill* skill, Entities::INodeDestroyable* target);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::weak_ptr<Data::ISkill* const> skill;
    Entities::INodeDestroyable* target;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
