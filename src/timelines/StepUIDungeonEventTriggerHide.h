#pragma once

#include "blackbox/StepItem.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Timelines {

// Hides the event node's preview (UIExploEventsPreview::Hide); the other previews stay.
// Done in its first frame; without the preview screen, one error and done on the next frame.
class StepUIDungeonEventTriggerHide : public Blackbox::Steps::StepItem<Entities::INodeDungeonEvent*> {
public:
    explicit StepUIDungeonEventTriggerHide(Entities::INodeDungeonEvent* node) : StepItem(node) {}

    Entities::INodeDungeonEvent* GetNode() const { return item; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
