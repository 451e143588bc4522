#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Timelines {

// Hides the event node's trigger mark (its HUDDungeonEventTrigger, when it has one); done at once.
class StepUIDungeonEventTriggerHide : public Blackbox::Steps::Step {
public:
    explicit StepUIDungeonEventTriggerHide(Entities::INodeDungeonEvent* node) : node(node) { SetInstant(); }

    Entities::INodeDungeonEvent* GetNode() const { return node; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDungeonEvent* node;
};

} // namespace Cindral::Dungeon::Timelines
