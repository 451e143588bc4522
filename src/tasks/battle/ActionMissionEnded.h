#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Battle::Actions {

// The player's side has ended its mission, at once; the mission given is not read. Queues no
// steps.
class ActionMissionEnded : public Blackbox::Actions::ActionItem<std::shared_ptr<Hub::Mission>> {
public:
    explicit ActionMissionEnded(std::shared_ptr<Hub::Mission> mission);
    ~ActionMissionEnded() override;

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Battle::Actions
