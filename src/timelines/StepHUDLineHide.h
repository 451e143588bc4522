#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Hides the world line drawn under the id (a unit's planned path is drawn under the unit); done
// at once. Here: it notes the call ("StepHUDLineHide <id's name>"); the lines come with the
// world HUD work.
class StepHUDLineHide : public Blackbox::Steps::Step {
public:
    explicit StepHUDLineHide(Entities::INode* id);

protected:
    void Start() override;
    void End() override {}

private:
    // Named when queued: the unit may be gone when the step plays.
    std::string idName;
};

} // namespace Cindral::Dungeon::Timelines
