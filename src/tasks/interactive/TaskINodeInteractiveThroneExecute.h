#pragma once

#include "entities/NodeThrone.h"
#include "tasks/interactive/TaskINodeInteractive.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Interactive::Tasks {

// A throne sets its lord loose: the record's lord id cleared, the lord initialised as a unit of
// the battle's room and placed on the seat, the battle music turned to its lord variant, the
// camera brought in front of the lord while it rises, the seat's collider removed, the lord added
// to the turn order, and the camera back to a quarter view at its average zoom. An empty throne
// (no lord seated, or its lord gone meanwhile) only clears the id. All on the task's lane.
class TaskINodeInteractiveThroneExecute : public TaskINodeInteractive<Entities::NodeThrone> {
public:
    static constexpr const char* RISE_TRIGGER = "Throne_End";
    static constexpr float MUSIC_STOP_FADE = 3.0f;
    static constexpr float MUSIC_START_FADE = 2.0f;
    // The camera stands this far in front of the lord, turned this far round from its facing.
    static constexpr float CAMERA_DISTANCE = 1.5f;
    static constexpr float CAMERA_TURN = 160.0f;
    static constexpr float CAMERA_DURATION = 1.0f;
    static constexpr float RISE_WAIT = 4.5f;

    // A throne always may execute.
    static bool CanExecute(Entities::INodeInteractive* object);
    // The rig's turn once the lord stands: the next multiple of 90 degrees not below the rotation,
    // plus 45 (100 gives 225; 90 gives 135).
    static float QuarterView(float rotationY);
    // The point the camera centres on: the lord's centre plus CAMERA_DISTANCE along the forward
    // direction turned about the vertical by the pivot's Y angle plus CAMERA_TURN.
    static glm::vec3 CameraPoint(glm::vec3 center, float pivotY);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
