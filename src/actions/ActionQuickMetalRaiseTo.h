#pragma once

#include "blackbox/ActionItem.h"

#include <functional>

namespace Cindral::Dungeon::Entities {
class QuickMetal;
}

namespace Cindral::Dungeon::Actions {

// Raises or lowers a quick-metal block to a height over a duration through its raise step; when
// the movement ends, every cell under the block on every grid of the room is rescanned and made
// walkable exactly when the height is 0 or less, the graph updates are flushed, and the callback
// (which may be empty) is called. Noted as "ActionQuickMetalRaiseTo <block> <height> <duration>".
class ActionQuickMetalRaiseTo : public Blackbox::Actions::ActionItem<Entities::QuickMetal*> {
public:
    ActionQuickMetalRaiseTo(Entities::QuickMetal* item, float height, float duration,
                            std::function<void()> onMetalRaiseEnded = {});

    void ManageGameEffects() override {}
    void ManageSteps() override;

    // The cells under the block on every grid of the battle, opened or closed for that height.
    static void RefreshCells(const Entities::QuickMetal& block, float height);

private:
    float height;
    float duration;
    std::function<void()> onMetalRaiseEnded;
};

} // namespace Cindral::Dungeon::Actions
