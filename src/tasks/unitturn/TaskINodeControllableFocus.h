#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The first task of a unit's turn: the camera travels to the unit (when asked), then the unit's
// control pass runs.
class TaskINodeControllableFocus : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*> {
public:
    static constexpr float CAMERA_TOLERANCE = 2.0f;

    TaskINodeControllableFocus(Entities::INodeControllable* unit, bool moveCamera) : TaskItem(unit), moveCamera(moveCamera) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool moveCamera;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
