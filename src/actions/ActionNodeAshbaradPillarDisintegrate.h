#pragma once

#include "actions/ActionINodeDestroyableDisintegrate.h"

namespace Cindral::Dungeon::Entities {
class NodeAshbaradPillar;
}

namespace Cindral::Dungeon::Actions {

// The pillar's disintegration: its model breaks; its cells stay blocked.
class ActionNodeAshbaradPillarDisintegrate : public ActionINodeDestroyableDisintegrate {
public:
    explicit ActionNodeAshbaradPillarDisintegrate(Entities::NodeAshbaradPillar* nodeAshbaradPillar);

    void ManageSteps() override;

private:
    Entities::NodeAshbaradPillar* nodeAshbaradPillar;
};

} // namespace Cindral::Dungeon::Actions
