#pragma once

#include "blackbox/StepItem.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Timelines {

// Shows the event node's preview on the exploration screen (UIExploEventsPreview::Show).
// Done in its first frame; without the preview screen, one error and done on the next frame.
class StepUIDungeonEventTriggerShow : public Blackbox::Steps::StepItem<Entities::INodeDungeonEvent*> {
public:
    explicit StepUIDungeonEventTriggerShow(Entities::INodeDungeonEvent* node) : StepItem(node) {}

    Entities::INodeDungeonEvent* GetNode() const { return item; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
