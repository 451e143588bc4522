#pragma once

#include "vfx/VFXNeuralUnmakerBarrel.h"
#include "vfx/VFXNeuralUnmakerHitEnd.h"
#include "vfx/VFXNeuralUnmakerLaser.h"
#include "vfx/VFXTimedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The sniper's neural unmaker round: the flash, the beam 0.1 s later, the hit 0.1 s after that
// (fields "barrel", "laser", "hitEnd").
class VFXNeuralUnmakerContainer : public VFXTimedLaserContainer {
public:
    VFXNeuralUnmakerContainer() : VFXTimedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Delayed;
        shape.parts[BARREL] = ChildPath::Holding<VFXNeuralUnmakerBarrel>("barrel", "VFXNeuralUnmakerBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXNeuralUnmakerLaser>("laser", "VFXNeuralUnmakerLaser");
        shape.parts[HIT_END] = ChildPath::Holding<VFXNeuralUnmakerHitEnd>("hitEnd", "VFXNeuralUnmakerHitEnd");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
