#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Exploration {
class Room;
}

namespace Cindral::Dungeon::Battle::Actions {

// Makes the room the battle's room at once; the battle camera then forgets the objects it was
// keeping in view, on the default lane. Without the battle's 3D view an error says so and no step is queued.
class ActionSetRoom : public Blackbox::Actions::Action {
public:
    explicit ActionSetRoom(Exploration::Room* room) : room(room) {}

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    Exploration::Room* room;
};

} // namespace Cindral::Dungeon::Battle::Actions
