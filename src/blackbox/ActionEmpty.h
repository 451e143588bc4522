#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Blackbox::Actions {

// Where an action is required and nothing is to happen.
class ActionEmpty final : public Action {
public:
    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Actions
