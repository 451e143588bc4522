#pragma once

#include "entities/EmergePlatform.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Battle::Tasks {

// An emerging platform rises: the camera centres on its place, it is marked risen at once, it
// rises over 3 s with its sounds, and once the rise has played its colliders and cells come back
// and what it carries comes into play: units active, on unwalkable cells and in the turn order;
// every node below its deck in the battle's room and entering it, interactive objects enabled
// and initialised; collectables active; decorations destroyable; carried zones activated; the
// objects that act on entering a room then act together. Once risen it does nothing more.
class TaskEmergePlatformActivate : public Interactive::Tasks::TaskINodeInteractive<Entities::EmergePlatform> {
public:
    static constexpr float CAMERA_TOLERANCE = 1.0f;

    explicit TaskEmergePlatformActivate(Entities::EmergePlatform* platform) : TaskINodeInteractive(platform) {}

    // The platform is fixed at construction; whoever triggers it cannot swap it.
    void SetINodeInteractive(Entities::INodeInteractive*) override {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
