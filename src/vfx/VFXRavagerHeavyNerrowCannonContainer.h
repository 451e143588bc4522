/*
 * Describes one weapon's shot as a profile, a sustained chain with three named parts, and passes
 * it to the laser container base, adding no behaviour of its own.
 */
#pragma once

#include "vfx/VFXRavagerHeavyNerrowCannonBarrel.h"
#include "vfx/VFXRavagerHeavyNerrowCannonHitExplosion.h"
#include "vfx/VFXRavagerHeavyNerrowCannonLaser.h"
#include "vfx/VFXSustainedLaserContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy ravager's cannon shot, the cannon's chain on its own parts (fields "barrel", "laser",
// "hitExplosion").
class VFXRavagerHeavyNerrowCannonContainer : public VFXSustainedLaserContainer {
public:
    // Shape is static because it runs before the base is constructed, when no member of this
    // object may be used yet.
    VFXRavagerHeavyNerrowCannonContainer() : VFXSustainedLaserContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.chain = Chain::Sustained;
        // The role indexes the table; the first string is the content field that names the child.
        shape.parts[BARREL] = ChildPath::Holding<VFXRavagerHeavyNerrowCannonBarrel>("barrel", "VFXRavagerHeavyNerrowCannonBarrel");
        shape.parts[LASER] = ChildPath::Holding<VFXRavagerHeavyNerrowCannonLaser>("laser", "VFXRavagerHeavyNerrowCannonLaser");
        shape.parts[HIT_EXPLOSION] = ChildPath::Holding<VFXRavagerHeavyNerrowCannonHitExplosion>("hitExplosion", "VFXRavagerHeavyNerrowCannonHitExplosion");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
