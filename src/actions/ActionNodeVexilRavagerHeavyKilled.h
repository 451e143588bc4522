#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Actions {

// The heavy gun platform's death: its weapon is marked unloaded, and that is all the state it
// changes: it keeps its cells until its disintegration and is not told it died. The weapon
// glow fades, then the default death plays (the dying animation's end, the death trigger, the
// selection marker hidden).
class ActionNodeVexilRavagerHeavyKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeVexilRavagerHeavyKilled(Entities::NodeVexilRavagerHeavy* nodeRavager);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    Entities::NodeVexilRavagerHeavy* nodeRavager;
};

} // namespace Cindral::Dungeon::Actions
