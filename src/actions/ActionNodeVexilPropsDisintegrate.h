#pragma once

#include "actions/ActionINodeDestroyableDisintegrate.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Actions {

// The prop's disintegration: its model breaks; its cells stay blocked.
class ActionNodeVexilPropsDisintegrate : public ActionINodeDestroyableDisintegrate {
public:
    explicit ActionNodeVexilPropsDisintegrate(Entities::NodeVexilProps* nodeVexilProps);

    void ManageSteps() override;

private:
    Entities::NodeVexilProps* nodeVexilProps;
};

} // namespace Cindral::Dungeon::Actions
