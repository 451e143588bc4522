#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// Opens a new battle record for the room being fought in: in progress, with the room's layout
// kind and room asset, no canticles played and the canticle choice closed. Without a room (or
// a room without its chosen layout) it logs an error naming what is missing and changes
// nothing. Queues no steps.
class ActionBattleLaunch : public Blackbox::Actions::Action {
public:
    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Battle::Actions
