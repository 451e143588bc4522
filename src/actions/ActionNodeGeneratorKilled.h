#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeGenerator;
}

namespace Cindral::Dungeon::Actions {

// The shield generator's death: it keeps blocking its cells and dies; its model
// breaks and its selection marker is hidden. The object carries no life of its own, so there is
// no destroyable to tell of the death, and only the rest plays.
class ActionNodeGeneratorKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeGeneratorKilled(Entities::NodeGenerator* nodeGenerator);

    bool SetWalkable() override { return false; }
    void ManageSteps() override;

private:
    Entities::NodeGenerator* nodeGenerator;
};

} // namespace Cindral::Dungeon::Actions
