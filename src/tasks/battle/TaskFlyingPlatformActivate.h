#pragma once

#include "entities/FlyingPlatform.h"
#include "tasks/interactive/TaskINodeInteractive.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

// A flying platform flies its current route: the camera follows it; at once it stands at the
// route's last point with its cells and what it carries; on the timeline its start sound, the
// flight through the route's points and its stop sound. Once the flight has played, the cells it
// left and the cells it reached are rescanned and, next frame, what it carries is refreshed; then
// the next route (after the last, the first) becomes current and is drawn. Without a route it
// does nothing.
class TaskFlyingPlatformActivate : public Interactive::Tasks::TaskINodeInteractive<Entities::FlyingPlatform> {
public:
    static constexpr float CAMERA_TOLERANCE = 2.0f;

    explicit TaskFlyingPlatformActivate(Entities::FlyingPlatform* platform) : TaskINodeInteractive(platform) {}

    // The platform is fixed at construction; whoever triggers it cannot swap it.
    void SetINodeInteractive(Entities::INodeInteractive*) override {}

    // The flight has played on the timeline.
    void OnPlatformMoveEnded() { *moveEnded = true; }
    // Where the camera looks while it flies: the platform's object now, plus its bounds' centre.
    glm::vec3 GetCameraPosition() const;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // Shared with the flight step, which may outlive the task.
    std::shared_ptr<bool> moveEnded = std::make_shared<bool>(false);
};

} // namespace Cindral::Dungeon::Battle::Tasks
