#pragma once

#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// A heal: the repair action on the hit's target, the battle's reaction pass for a repair and
// the turn-order refresh. The hit's target is the unit healed, whatever unit the task was made for.
class TaskINodeDestroyableRepair : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*> {
public:
    TaskINodeDestroyableRepair(Entities::INodeDestroyable* unit, std::shared_ptr<const Grids::IHitInfo> hitInfo);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
