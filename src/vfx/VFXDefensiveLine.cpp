#include "vfx/VFXDefensiveLine.h"

#include "framework/Utils/TimeManager.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Effects {

void VFXDefensiveLine::Play()
{
    VFX::Play();
    if (duration <= 0.0f) return;
    if (!Brasswick::Utils::TimeManager::instance) {
        Brasswick::Engine::Log::Warning("[VFXDefensiveLine] no time manager: the line stays until stopped");
        return;
    }
    Brasswick::Utils::TimeManager::Delay(duration, [line = Brasswick::Engine::ObjectRef<VFXDefensiveLine>(this)] {
        if (VFXDefensiveLine* effect = line.Get()) effect->Destroy();
    });
}

} // namespace Cindral::Dungeon::Effects
