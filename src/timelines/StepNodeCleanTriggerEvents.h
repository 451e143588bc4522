#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Forgets the animation events the unit has already raised, so a wait that follows hears only
// new ones; done in its first frame.
class StepNodeCleanTriggerEvents : public StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    explicit StepNodeCleanTriggerEvents(Entities::Node* node);

    // The unit cleaned; null once it is gone.
    Entities::Node* GetNode() const { return item.Get(); }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Cindral::Dungeon::Timelines::StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Blackbox::Steps

namespace Cindral::Dungeon::Timelines {
using Blackbox::Steps::StepNodeCleanTriggerEvents;
}
