/*
 * Supplies the part table for a beam shot container and uses it both to load the paths and to
 * check them.
 */
#include "vfx/VFXMoteCasterContainer.h"

#include "platform/scene/GameObject.h"
#include "vfx/VFXRequiredParts.h"

namespace Cindral::Dungeon::Effects {

namespace {

using Brasswick::Engine::ChildPath;
// Load and Check are given this same table, so a part added or renamed here changes in both.
constexpr ChildPath::Field PARTS[] = {
    ChildPath::Holding<VFX>("hit", "VFX"),
    ChildPath::Holding<VFX>("barrel", "VFX"),
    ChildPath::Holding<VFXProjectile>("beam", "VFXProjectile"),
};

} // namespace

void VFXMoteCasterContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, PARTS, paths);
}

void VFXMoteCasterContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), PARTS, paths);
}

} // namespace Cindral::Dungeon::Effects
