#pragma once

#include "actions/ActionINodeSkillableMoveBegan.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRaggant;
}

namespace Cindral::Dungeon::Actions {

// The skin-wearer starts a walk: hunting while the player's side has a marked target (its
// target walk), else its plain walk.
class ActionNodeVexilRaggantMoveBegan : public ActionINodeSkillableMoveBegan {
public:
    explicit ActionNodeVexilRaggantMoveBegan(Entities::NodeVexilRaggant* unit);

    void ManageSteps() override;

private:
    Entities::NodeVexilRaggant* unit;
};

} // namespace Cindral::Dungeon::Actions
