#pragma once

#include "entities/EmergePlatform.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Battle::Tasks {

// An emerging platform rises, in its least form: the camera centres on its place, it is marked
// risen at once, it rises over 3 s with its sounds, and then its colliders and cells come back
// and what it carries comes into play: units active, on unwalkable cells and in the turn order;
// interactive objects enabled, in the battle's room and initialised; collectables active;
// decorations destroyable; zones activated; the carried objects that act on entering a room
// then act together. Once risen it does nothing more.
class TaskEmergePlatformActivate : public Interactive::Tasks::TaskINodeInteractive<Entities::EmergePlatform> {
public:
    static constexpr float CAMERA_TOLERANCE = 1.0f;

    explicit TaskEmergePlatformActivate(Entities::EmergePlatform* platform) : TaskINodeInteractive(platform) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
