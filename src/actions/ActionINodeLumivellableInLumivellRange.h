#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeLumivellable;
}

namespace Cindral::Dungeon::Actions {

// Marks a data-net object as entering the main or the weak range, or leaving both. Queues no
// steps.
class ActionINodeLumivellableInLumivellRange : public Blackbox::Actions::ActionItem<Entities::INodeLumivellable*> {
public:
    ActionINodeLumivellableInLumivellRange(Entities::INodeLumivellable* object, bool inLumivellRange, bool mainRange)
        : ActionItem(object), inLumivellRange(inLumivellRange), mainRange(mainRange)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    bool inLumivellRange;
    bool mainRange;
};

} // namespace Cindral::Dungeon::Actions
