#include "vfx/VFXContent.h"

#include "platform/scene/ComponentRegistry.h"
#include "vfx/VFX.h"
#include "vfx/VFXAttackLine.h"
#include "vfx/VFXContainer.h"
#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

bool VFXContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    bool ok = components.Register<VFX>("VFX");
    ok = components.Register<VFXContainer>("VFXContainer") && ok;
    ok = components.Register<VFXProjectileContainer>("VFXProjectileContainer") && ok;
    // Move aiming: the snipers' aim lines
    ok = components.Register<VFXAttackLine>("VFXAttackLine") && ok;
    return ok;
}

} // namespace Cindral::Dungeon::Effects
