#pragma once

#include "blackbox/Action.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Battle::Actions {

// Shows the exploration: its root object (unless SetShowExploration(false)), its screens and
// world HUD, the landing over the start room when showing the intro, the top bar, the
// player's cognition, the exploration controls, the awakening gauge when the mission keeps one,
// and the party panel's exploration use for the living units. No game effect.
class ActionExploShow : public Blackbox::Actions::Action {
public:
    ActionExploShow(bool showIntro, glm::vec3 startRoomPosition)
        : showIntro(showIntro), startRoomPosition(startRoomPosition)
    {
    }

    // Whether the exploration's root object is switched on (true by default).
    ActionExploShow& SetShowExploration(bool value)
    {
        showExploration = value;
        return *this;
    }

    void ManageGameEffects() override {}
    void ManageSteps() override;

private:
    bool showIntro;
    glm::vec3 startRoomPosition;
    bool showExploration = true;
};

} // namespace Cindral::Dungeon::Battle::Actions
