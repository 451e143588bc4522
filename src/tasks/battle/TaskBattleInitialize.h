#pragma once

#include "blackbox/Task.h"
#include "framework/Delegates/Event.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Initialises a battle in its room: the battle's camera rig becomes the engine's camera with
// moving, zooming and rotating on, the camera's angle and zoom are set at once, the battle's
// scene objects and the room are initialised, the data-net overlay goes off, the battle view
// comes on, the camera bounds and the objectives panel are set and a lord bound to pillars
// raises them. Both the launch and the restore of a battle run it.
class TaskBattleInitialize : public Blackbox::Tasks::Task {
public:
    // The camera's zoom at a battle's start, and the gamepad cursor's speed on both axes.
    static constexpr float START_ZOOM = -30.0f;
    static constexpr float GAMEPAD_CURSOR_SPEED = 7.0f;

    // Raised at the end of every run (the campaign statistics note that a battle is on).
    static inline Brasswick::Delegates::Event<> OnExecute;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
