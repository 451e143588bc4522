#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Actions {

// The rise is over: colliders on, the platform's cells rescanned on every grid and the graph
// flushed once, then what it carries back in play. Units stand on blocked cells; an enemy archive
// is refilled to 10 and shows its point bar and its lit model.
class ActionEmergePlatformEmergeEnded : public Blackbox::Actions::ActionItem<Entities::EmergePlatform*> {
public:
    // What an archive carried up holds once the platform has risen.
    static constexpr int ARCHIVE_REFILL = 10;

    explicit ActionEmergePlatformEmergeEnded(Entities::EmergePlatform* platform) : ActionItem(platform) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
