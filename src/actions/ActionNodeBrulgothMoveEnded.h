#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBrulgoth;
}

namespace Cindral::Dungeon::Actions {

// The heavy servant ends a move: its walk-end trigger, then its move loop fading out over 0.3 s.
class ActionNodeBrulgothMoveEnded : public Blackbox::Actions::ActionItem<Entities::NodeBrulgoth*> {
public:
    explicit ActionNodeBrulgothMoveEnded(Entities::NodeBrulgoth* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
