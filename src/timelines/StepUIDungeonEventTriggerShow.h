#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Timelines {

// Shows the event node's trigger marker on screen; done at once. Here: it notes the call
// ("StepUIDungeonEventTriggerShow <node>").
class StepUIDungeonEventTriggerShow : public Blackbox::Steps::Step {
public:
    explicit StepUIDungeonEventTriggerShow(Entities::INodeDungeonEvent* node) : node(node) { SetInstant(); }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDungeonEvent* node;
};

} // namespace Cindral::Dungeon::Timelines
