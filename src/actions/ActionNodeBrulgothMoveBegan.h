#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBrulgoth;
}

namespace Cindral::Dungeon::Actions {

// The heavy servant starts a move: its walk trigger, then its move loop fading in over 0.5 s.
class ActionNodeBrulgothMoveBegan : public Blackbox::Actions::ActionItem<Entities::NodeBrulgoth*> {
public:
    explicit ActionNodeBrulgothMoveBegan(Entities::NodeBrulgoth* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
