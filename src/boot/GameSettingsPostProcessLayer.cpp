/*
 * Caches the post-processing layer found on its own object and sets its antialiasing mode from the
 * player's setting each time settings are applied.
 */
#include "boot/GameSettingsPostProcessLayer.h"

#include "config/GameConfigSettings.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Boot {

using Brasswick::Engine::PostProcessLayer;

bool GameSettingsPostProcessLayer::FindEffects()
{
    postProcessLayer = GetGameObject()->GetComponent<PostProcessLayer>();
    return static_cast<bool>(postProcessLayer);
}

void GameSettingsPostProcessLayer::OnSettingsApplied()
{
    // The cached reference can be empty by now if the layer has been removed.
    if (auto* layer = postProcessLayer.Get()) {
        layer->antialiasingMode = GameConfigSettings::Antialiasing() ? PostProcessLayer::Antialiasing::Temporal
                                                                      : PostProcessLayer::Antialiasing::None;
    }
}

} // namespace Cindral::Boot
