/*
 * Finds one visual effect and replays it on every Refresh. Refresh and Awake both go through
 * Effect, so whichever runs first does the lookup and the other reuses the result.
 */
#include "ui/hud/WorldBuffObjectVFX.h"

#include "blackbox/BlackboxText.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "vfx/VFX.h"

#include <typeinfo>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void WorldBuffObjectVFX::LoadFields(const FieldReader& fields) { vfxPath = fields.GetString("vfx", vfxPath); }

void WorldBuffObjectVFX::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<Effects::VFX>(fields, *GetGameObject(), "vfx", vfxPath, "visual effect");
}

Effects::VFX* WorldBuffObjectVFX::Effect()
{
    // Show refreshes before the object is switched on, so before it has woken.
    if (!vfx) {
        // A failed lookup leaves the reference empty, so the next call searches again.
        vfx = vfxPath.empty() ? GetGameObject()->GetComponent<Effects::VFX>() : ChildPath::Find<Effects::VFX>(*GetGameObject(), vfxPath);
    }
    return vfx.Get();
}

void WorldBuffObjectVFX::Awake()
{
    if (!Effect()) {
        // typeid on the dereferenced object gives the derived kind, so this shared warning names
        // the actual buff class.
        Log::Warning("[" + Blackbox::BlackboxText::TypeName(typeid(*this)) + "] '" + GetGameObject()->Name() +
                     "' has no vfx: nothing is played");
    }
}

void WorldBuffObjectVFX::Refresh()
{
    if (Effects::VFX* effect = Effect()) effect->Play();
}

} // namespace Cindral::Dungeon::UI
