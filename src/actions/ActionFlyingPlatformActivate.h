#pragma once

#include "blackbox/ActionItem.h"

#include <functional>
#include <memory>

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
class FlyingPlatformPath;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Actions {

// Flies a platform along a route. Its record, its cells and what it carries are at the route's
// end before the flight is shown; the flight then moves its object through the route's points at
// SPEED and calls onPlatformMoveEnded (which may be empty) when the move step ends. A route with
// no points changes nothing and shows nothing, and the handler is called at once.
class ActionFlyingPlatformActivate : public Blackbox::Actions::ActionItem<Entities::FlyingPlatform*> {
public:
    static constexpr float SPEED = 8.0f;

    ActionFlyingPlatformActivate(Entities::FlyingPlatform* platform, std::shared_ptr<Entities::FlyingPlatformPath> path,
                                 std::function<void()> onPlatformMoveEnded = {});

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    bool CanFly() const;

    std::shared_ptr<Entities::FlyingPlatformPath> path;
    std::function<void()> onPlatformMoveEnded;
};

} // namespace Cindral::Dungeon::Actions
