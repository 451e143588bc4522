#pragma once

#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// A static fireball bursts when the interactive rules run it: its health bar shows, its area
// skill (tag ORRIVAX_FIREBALL_STATIC_AREA) finds its targets once, the area effect plays at its
// centre and each target is struck on its own lane; with nobody in reach a second passes before
// the bar hides again.
class TaskINodeInteractiveVexilOrrivaxFireballStaticExecute
    : public TaskINodeInteractive<Entities::NodeVexilOrrivaxFireballStatic> {
public:
    static constexpr float NO_TARGET_WAIT = 1.0f;

    using TaskINodeInteractive::TaskINodeInteractive;

    // A fireball may always burn.
    static bool CanExecute(Entities::INodeInteractive* fireball);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
