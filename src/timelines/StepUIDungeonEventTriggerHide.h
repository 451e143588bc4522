#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Timelines {

// Hides the event node's trigger marker; done at once. Here: it notes the call ("StepUIDungeonEventTriggerHide <node>"); the marker comes with the mission screens work.
class StepUIDungeonEventTriggerHide : public Blackbox::Steps::Step {
public:
    explicit StepUIDungeonEventTriggerHide(Entities::INodeDungeonEvent* node) : node(node) { SetInstant(); }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDungeonEvent* node;
};

} // namespace Cindral::Dungeon::Timelines
