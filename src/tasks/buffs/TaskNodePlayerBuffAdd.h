#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class BuffPlayer;
}
namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives a whole side one of its buffs. A buff that lasts a number of passes of the turn order
// gets one turn entry for the side, in front of the entry that is acting. Here: it notes
// "TaskNodePlayerBuffAdd <side> <buff>" and places that entry; neither the side's record nor its
// units get a copy of the buff.
class TaskNodePlayerBuffAdd : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodePlayerBuffAdd(Entities::NodePlayer* side, std::shared_ptr<Data::BuffPlayer> buff);
    ~TaskNodePlayerBuffAdd() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Set while running when the buff is timed: then its units' copies get no entries of their own.
    bool isTimelineBuff = false;

private:
    void TimelineBuff();

    Entities::NodePlayer* side;
    std::shared_ptr<Data::BuffPlayer> buff;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
