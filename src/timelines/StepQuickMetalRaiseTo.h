#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

#include <functional>

namespace Cindral::Dungeon::Entities {
class QuickMetal;
}

namespace Cindral::Dungeon::Timelines {

// Moves a quick-metal block to a height above its base over a duration (ease out-sine; at once
// for 0 or less). The block itself moves; its pillar, made from the room library's quick-metal
// template on the first raise and parented to the block, hangs under it: the pillar at
// (0, -height / 2, 0) scaled to the block's cells, its first child (the column) scaled to
// (1, height, 1). A rising column takes its full new length as the rise starts, a sinking one
// keeps its old length until the block is down. While above 0 the pillar carries a "Collider"
// box (1, height, 1) on the engine layer of the block's obstacle type, resized on every raise and
// removed when the block sinks to 0. When the movement ends the block's record takes the height
// and a pillar at 0 is hidden. The end report is called exactly once per raise: at its end, when
// a later raise of the same block cuts it short (its height is then never saved), or at once for
// an instant raise. The step itself is done on its first frame, so the raises of several blocks
// play together. Without a usable template the block still moves and reports, with an error.
class StepQuickMetalRaiseTo : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::QuickMetal>> {
public:
    StepQuickMetalRaiseTo(Entities::QuickMetal* block, float height, float duration, std::function<void()> onEnded = {});

    float GetHeight() const { return height; }
    float GetDuration() const { return duration; }

    // Places the block's pillar and stretches its column for that height at once (nothing
    // without a pillar).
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
