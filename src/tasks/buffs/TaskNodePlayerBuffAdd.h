#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class BuffPlayer;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class NodePlayer;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class TargetSearchConstraint;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives a whole side one of its buffs: the side stores its copy, and, unless the buff is one the
// side keeps for itself, every active unit of the side that passes all the given constraints
// (every active unit when none are given) gets a working copy through the unit path of
// TaskINodeBuffableAdd, in the order the side's active buffables are found. A buff that lasts a
// number of passes of the turn order gets one turn entry for the side, in front of the entry
// that is acting, and its units' copies none of their own.
class TaskNodePlayerBuffAdd : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Constraints = std::vector<std::shared_ptr<Grids::TargetSearchConstraint>>;

    TaskNodePlayerBuffAdd(Entities::NodePlayer* side, std::shared_ptr<Data::BuffPlayer> buff,
                          Constraints constraints = {});
    ~TaskNodePlayerBuffAdd() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Set while running when the buff is timed: then its units' copies get no entries of their own.
    bool isTimelineBuff = false;

private:
    void TimelineBuff();
    bool Passes(Entities::INodeBuffable* unit) const;

    Entities::NodePlayer* side;
    std::shared_ptr<Data::BuffPlayer> buff;
    Constraints constraints;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
