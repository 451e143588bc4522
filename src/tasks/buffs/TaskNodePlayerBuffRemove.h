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

// Takes one of its buffs away from a whole side. Here: it notes "TaskNodePlayerBuffRemove <side>
// <buff>" and takes the buff off the side's own node (nothing when it does not hold it); the
// side's units keep their working copies.
class TaskNodePlayerBuffRemove : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodePlayerBuffRemove(Entities::NodePlayer* side, std::shared_ptr<Data::BuffPlayer> buff);
    ~TaskNodePlayerBuffRemove() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodePlayer* side;
    std::shared_ptr<Data::BuffPlayer> buff;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
