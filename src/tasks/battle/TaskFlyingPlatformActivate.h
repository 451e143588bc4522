#pragma once

#include "entities/FlyingPlatform.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Battle::Tasks {

// A flying platform flies its current route, in its least form: the camera goes to it; at once it
// stands at the route's last point, its cells follow (its coordinates moved by how far it is from
// the first point of its first route) and so does every node it carries; on the timeline its start
// sound, the flight through the route's points at speed 8 and its stop sound; once landed the cells
// left and reached are rescanned and, next frame, what it carries is refreshed; then the next route
// (after the last, the first) becomes current and is drawn. Without a route it does nothing.
class TaskFlyingPlatformActivate : public Interactive::Tasks::TaskINodeInteractive<Entities::FlyingPlatform> {
public:
    static constexpr float CAMERA_TOLERANCE = 2.0f;

    explicit TaskFlyingPlatformActivate(Entities::FlyingPlatform* platform) : TaskINodeInteractive(platform) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
