#pragma once

#include "vfx/VFX.h"
#include "vfx/VFXTorsionCannonLaser.h"
#include "vfx/VFXSustainedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The torsion cannon's shot: its beam and a barrel (fields "laser", "barrel"), the barrel neither
// placed nor played; it holds the data-net snapshot from Play to the beam's end. The attack plays
// its hit container itself.
class VFXTorsionCannonContainer : public VFXSustainedLaserContainer {
public:
    VFXTorsionCannonContainer() : VFXSustainedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Torsion;
        shape.parts[BARREL] = ChildPath::Holding<VFX>("barrel", "VFX");
        shape.parts[LASER] = ChildPath::Holding<VFXTorsionCannonLaser>("laser", "VFXTorsionCannonLaser");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
