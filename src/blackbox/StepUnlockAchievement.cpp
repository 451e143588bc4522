/*
 * Hands the achievement, moved in at construction, to the platform that is current when the step
 * starts, not when it was built.
 */
#include "blackbox/StepUnlockAchievement.h"

#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

StepUnlockAchievement::StepUnlockAchievement(Brasswick::Platform::PlatformAchievement achievement)
    : achievement(std::move(achievement))
{
}

void StepUnlockAchievement::Start()
{
    Brasswick::Platform::Platform::Get()->UnlockAchievement(achievement);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
