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

// Takes one of its buffs away from a whole side: nothing when the side does not hold it; else the
// side's copy goes (its remove effect runs once with the side), then every active unit of the
// side loses its first copy equal to it, with its remove effect; units without one are left
// alone.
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
