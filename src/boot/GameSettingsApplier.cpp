/*
 * Ties a settings component's subscription to its lifetime: Awake adds the handler and OnDestroy
 * removes it.
 */
#include "boot/GameSettingsApplier.h"

#include "config/GameConfigSettings.h"

namespace Cindral::Boot {

void GameSettingsApplier::Awake()
{
    if (!FindEffects()) {
        return;
    }
    GameConfigSettings::OnSettingsApplied.Add({this, &GameSettingsApplier::OnSettingsApplied});
    subscribed = true;
    // Applies the current settings at once instead of waiting for the next change.
    OnSettingsApplied();
}

void GameSettingsApplier::OnDestroy()
{
    if (subscribed) {
        GameConfigSettings::OnSettingsApplied.Remove({this, &GameSettingsApplier::OnSettingsApplied});
        subscribed = false;
    }
}

} // namespace Cindral::Boot
