#pragma once

#include "blackbox/ActionItem.h"

#include <functional>

namespace Cindral::Dungeon::Entities {
class QuickMetal;
}

namespace Cindral::Dungeon::Actions {

// Raises or lowers a quick-metal block to a height over a duration, then calls back (the callback
// may be empty). Here the block's pillar, collider and cells are not moved: the rise is noted as
// "ActionQuickMetalRaiseTo <block> <height> <duration>", the block's record takes the height at
// once and the callback is called.
class ActionQuickMetalRaiseTo : public Blackbox::Actions::ActionItem<Entities::QuickMetal*> {
public:
    ActionQuickMetalRaiseTo(Entities::QuickMetal* item, float height, float duration,
                            std::function<void()> onMetalRaiseEnded = {});

    void ManageGameEffects() override {}
    void ManageSteps() override;

private:
    float height;
    float duration;
    std::function<void()> onMetalRaiseEnded;
};

} // namespace Cindral::Dungeon::Actions
