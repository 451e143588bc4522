#pragma once

#include "blackbox/StepItem.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Timelines {

// Makes the event node's preview clickable or not (UIExploEventsPreview::Interactable); either way
// it stays on screen. Done in its first frame; without the preview screen, one error and done on the next frame.
class StepUIDungeonEventTriggerInteractable : public Blackbox::Steps::StepItem<Entities::INodeDungeonEvent*> {
public:
    StepUIDungeonEventTriggerInteractable(Entities::INodeDungeonEvent* node, bool interactable) : StepItem(node), interactable(interactable) {}

    Entities::INodeDungeonEvent* GetNode() const { return item; }
    bool IsInteractable() const { return interactable; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    bool interactable;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
