/*
 * Names the three child parts of this weapon's shot and leaves the whole sequence to the
 * incendiary shot base class.
 */
#pragma once

#include "vfx/VFXGlimmartBlastPistolBarrel.h"
#include "vfx/VFXGlimmartBlastPistolBullet.h"
#include "vfx/VFXGlimmartBlastPistolHitExplosion.h"
#include "vfx/VFXIncendiaryShotContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blast pistol's shot: its muzzle flash, the bullet and its burst in one container.
class VFXGlimmartBlastPistolContainer : public VFXIncendiaryShotContainer {
public:
    VFXGlimmartBlastPistolContainer() : VFXIncendiaryShotContainer(Shape()) {}

private:
    // Must be static, since it runs to build the base class's argument before the base exists. The
    // slots are indexed by Part, so the order of these assignments doesn't matter, but each class
    // must match its slot.
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        shape.parts[BULLET] = ChildPath::Holding<VFXGlimmartBlastPistolBullet>("bullet1", "VFXGlimmartBlastPistolBullet");
        shape.parts[BARREL] = ChildPath::Holding<VFXGlimmartBlastPistolBarrel>("barrelExplosion1", "VFXGlimmartBlastPistolBarrel");
        shape.parts[HIT] = ChildPath::Holding<VFXGlimmartBlastPistolHitExplosion>("hitExplosion1", "VFXGlimmartBlastPistolHitExplosion");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
