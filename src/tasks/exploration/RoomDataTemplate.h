#pragma once

#include "tasks/exploration/RoomTemplateData.h"

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Exploration {

// One template a room can be played with:
//   {"template": 0, "isTest": false, "useAwakeningConstraint": true, "awakeningConstraint": 40}
// A test template is never offered; with the constraint on, the template needs an overall
// awakening of at least awakeningConstraint.
class RoomDataTemplate {
public:
    RoomTemplateData::TEMPLATE roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_1;
    bool isTest = false;
    bool useAwakeningConstraint = false;
    int awakeningConstraint = 0;

    bool IsAvailable(int overallAwakening) const
    {
        return !isTest && (!useAwakeningConstraint || overallAwakening >= awakeningConstraint);
    }

    void Serialize(Brasswick::Engine::Archive& archive);
};

} // namespace Cindral::Dungeon::Exploration
