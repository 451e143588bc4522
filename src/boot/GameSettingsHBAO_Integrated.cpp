#include "boot/GameSettingsHBAO_Integrated.h"

#include "config/GameConfigSettings.h"
#include "platform/render/AmbientOcclusionEffect.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Boot {

bool GameSettingsHBAO_Integrated::FindEffects()
{
    hbao = GetGameObject()->GetComponent<Brasswick::Engine::AmbientOcclusionEffect>();
    return static_cast<bool>(hbao);
}

void GameSettingsHBAO_Integrated::OnSettingsApplied()
{
    // The effect may have been removed since (a platform switcher does that).
    if (auto* effect = hbao.Get()) {
        effect->SetEnabled(GameConfigSettings::AmbiantOcclusion());
    }
}

} // namespace Cindral::Boot
