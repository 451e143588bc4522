#pragma once

#include "actions/ActionINodeDestroyableDisintegrate.h"

namespace Cindral::Dungeon::Entities {
class NodeGenerator;
}

namespace Cindral::Dungeon::Actions {

// The shield generator's disintegration: its model breaks; its cells stay blocked.
class ActionNodeGeneratorDisintegrate : public ActionINodeDestroyableDisintegrate {
public:
    explicit ActionNodeGeneratorDisintegrate(Entities::NodeGenerator* nodeGenerator);

    void ManageSteps() override;

private:
    Entities::NodeGenerator* nodeGenerator;
};

} // namespace Cindral::Dungeon::Actions
