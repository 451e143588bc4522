/*
 * Loads the two parts this beam needs and keeps the beam's object switched off from set-up until
 * Light turns it on. The inherited path array has a slot between the two that is left alone here,
 * so loading and checking pass slots 0 and 2 through a packed pair.
 */
#include "vfx/VFXCuttingBeamContainer.h"

#include "platform/scene/GameObject.h"
#include "vfx/VFXCuttingBeamBeam.h"
#include "vfx/VFXRequiredParts.h"

namespace Cindral::Dungeon::Effects {

namespace {

using Brasswick::Engine::ChildPath;
// The order must match the packed pair: entry 0 is path slot 0, entry 1 is slot 2.
constexpr ChildPath::Field PARTS[] = {
    ChildPath::Holding<VFX>("hit", "VFX"),
    ChildPath::Holding<VFXCuttingBeamBeam>("beam", "VFXCuttingBeamBeam"),
};

} // namespace

void VFXCuttingBeamContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    std::string read[2] = {paths[0], paths[2]};
    VFXRequiredParts::Load(fields, PARTS, read);
    paths[0] = read[0];
    paths[2] = read[1];
}

void VFXCuttingBeamContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const std::string read[2] = {paths[0], paths[2]};
    VFXRequiredParts::Check(fields, *GetGameObject(), PARTS, read);
}

void VFXCuttingBeamContainer::InitializeVfx()
{
    VFXBeamShotContainer::InitializeVfx();
    if (VFXProjectile* ray = beam.Get()) ray->GetGameObject()->SetActive(false);
}

VFXCuttingBeamBeam* VFXCuttingBeamContainer::GetBeam() const
{
    // Null when there is no beam or it is of another class.
    return dynamic_cast<VFXCuttingBeamBeam*>(beam.Get());
}

void VFXCuttingBeamContainer::Light()
{
    if (VFXProjectile* ray = beam.Get()) ray->GetGameObject()->SetActive(true);
}

} // namespace Cindral::Dungeon::Effects
