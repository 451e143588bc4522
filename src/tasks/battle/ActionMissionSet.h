#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Battle::Actions {

// Makes the mission the one being played, at once. Queues no steps.
class ActionMissionSet : public Blackbox::Actions::ActionItem<std::shared_ptr<Hub::Mission>> {
public:
    explicit ActionMissionSet(std::shared_ptr<Hub::Mission> mission);
    ~ActionMissionSet() override;

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Battle::Actions
