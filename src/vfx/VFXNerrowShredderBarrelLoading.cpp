/*
 * Leaves the ended glow in place for a delay of 0.5, then destroys it if its handle still finds
 * it.
 */
#include "vfx/VFXNerrowShredderBarrelLoading.h"

#include "framework/Utils/TimeManager.h"

namespace Cindral::Dungeon::Effects {

void VFXNerrowShredderBarrelLoading::End()
{
    const VFXHandle self(this);
    VFX::End();
    Brasswick::Utils::TimeManager::Delay(0.5f, [self] {
        if (VFX* glow = self.Get()) glow->Destroy();
    });
}

} // namespace Cindral::Dungeon::Effects
