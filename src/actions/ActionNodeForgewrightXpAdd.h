#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Actions {

// The commander's record gains experience. Queues no steps; a missing commander changes nothing.
class ActionNodeForgewrightXpAdd : public Blackbox::Actions::ActionItem<Entities::NodeForgewright*> {
public:
    ActionNodeForgewrightXpAdd(Entities::NodeForgewright* commander, int xp) : ActionItem(commander), xp(xp) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    int xp;
};

} // namespace Cindral::Dungeon::Actions
