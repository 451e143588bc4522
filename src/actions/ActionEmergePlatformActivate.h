#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class EmergePlatform;
}

namespace Cindral::Dungeon::Actions {

// Raises an emerging platform: it counts as risen at once; the rise is shown with its sound, its
// transform brought up to its saved place over 3 s (out-sine, keeping its rotation), and the
// platform's task learns from IsPlatformActive that the rise has been shown.
class ActionEmergePlatformActivate : public Blackbox::Actions::ActionItem<Entities::EmergePlatform*> {
public:
    static constexpr float RISE_DURATION = 3.0f;

    explicit ActionEmergePlatformActivate(Entities::EmergePlatform* platform) : ActionItem(platform) {}

    // False until the rise step has ended on the timeline.
    bool IsPlatformActive() const { return *isPlatformActive; }

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    // Shared with the step that sets it, which may outlive the action.
    std::shared_ptr<bool> isPlatformActive = std::make_shared<bool>(false);
};

} // namespace Cindral::Dungeon::Actions
