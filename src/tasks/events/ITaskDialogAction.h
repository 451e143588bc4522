#pragma once

#include "blackbox/ITaskInstant.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// A task a dialog action hands out: told the placed event it acts on and whether it runs as a
// victory action after an event fight. Runs at once inside its caller.
class ITaskDialogAction : public virtual Blackbox::Tasks::ITaskInstant {
public:
    virtual void SetINodeDungeonEvent(Entities::INodeDungeonEvent* nodeEvent) = 0;
    virtual void SetIsVictoryAction(bool value) = 0;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
