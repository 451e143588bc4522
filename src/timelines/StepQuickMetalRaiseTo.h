#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

#include <functional>

namespace Cindral::Dungeon::Entities {
class QuickMetal;
}

namespace Cindral::Dungeon::Timelines {

// Raises or sinks a quick-metal block's pillar to a height over a duration (ease out-sine; at once
// for 0 or less). The pillar is made from the room library's quick-metal template on the first
// raise; while above 0 it carries a "Collider" child (1, height, 1) on the block's obstacle layer,
// removed at 0. When the movement ends the block's record takes the height, a pillar at 0 is
// hidden, and the end report is called. The step itself is done as soon as the movement has
// started, so the raises of several blocks play together. A block gone before then is left alone,
// its end report still called so that nobody waits for it forever.
class StepQuickMetalRaiseTo : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::QuickMetal>> {
public:
    StepQuickMetalRaiseTo(Entities::QuickMetal* block, float height, float duration, std::function<void()> onEnded = {});

    float GetHeight() const { return height; }
    float GetDuration() const { return duration; }

    // Sets the pillar's shape for that height at once (no collider change).
    static void ShapePillar(Entities::QuickMetal& block, float height);

protected:
    void Start() override;
    bool Update(float /*deltaTime*/) override { return true; }
    void End() override {}

private:
    float height;
    float duration;
    std::function<void()> onEnded;
};

} // namespace Cindral::Dungeon::Timelines
