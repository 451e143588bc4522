#pragma once

#include "actions/ActionINodeDestroyableDisintegrate.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivaxFireballStatic;
}

namespace Cindral::Dungeon::Actions {

// The static fireball's disintegration: every direct child object is hidden, in child order,
// then it bursts (the prop-destroyed effect at its centre). Its cells were freed at its death.
class ActionNodeVexilOrrivaxFireballStaticDisintegrate : public ActionINodeDestroyableDisintegrate {
public:
    explicit ActionNodeVexilOrrivaxFireballStaticDisintegrate(Entities::NodeVexilOrrivaxFireballStatic* node);

    void ManageSteps() override;

private:
    Entities::NodeVexilOrrivaxFireballStatic* node;
};

} // namespace Cindral::Dungeon::Actions
