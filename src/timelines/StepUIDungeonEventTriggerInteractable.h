#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Timelines {

// Makes the event node's trigger marker clickable or not; done at once. Here: it notes the call
// ("StepUIDungeonEventTriggerInteractable <node> on|off").
class StepUIDungeonEventTriggerInteractable : public Blackbox::Steps::Step {
public:
    StepUIDungeonEventTriggerInteractable(Entities::INodeDungeonEvent* node, bool interactable) : node(node), interactable(interactable) { SetInstant(); }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDungeonEvent* node;
    bool interactable;
};

} // namespace Cindral::Dungeon::Timelines
