/*
 * Fills in the flash, bullet and burst of this weapon's shot; playing them in order is the base
 * class's work.
 */
#pragma once

#include "vfx/VFXGlimmartVipristleBarrel.h"
#include "vfx/VFXGlimmartVipristleBullet.h"
#include "vfx/VFXGlimmartVipristleHitExplosion.h"
#include "vfx/VFXIncendiaryShotContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart Vipristle's shot: its muzzle flash, the bullet and its burst in one container.
class VFXGlimmartVipristleContainer : public VFXIncendiaryShotContainer {
public:
    VFXGlimmartVipristleContainer() : VFXIncendiaryShotContainer(Shape()) {}

private:
    static Profile Shape()
    {
        using Brasswick::Engine::ChildPath;
        Profile shape;
        // The base looks this child up as a VFXIncendiaryBullet, so the class named here must
        // derive from it. BARREL and HIT are held as plain VFX and need only that base.
        shape.parts[BULLET] = ChildPath::Holding<VFXGlimmartVipristleBullet>("bullet1", "VFXGlimmartVipristleBullet");
        shape.parts[BARREL] = ChildPath::Holding<VFXGlimmartVipristleBarrel>("barrelExplosion1", "VFXGlimmartVipristleBarrel");
        shape.parts[HIT] = ChildPath::Holding<VFXGlimmartVipristleHitExplosion>("hitExplosion1", "VFXGlimmartVipristleHitExplosion");
        return shape;
    }
};

} // namespace Cindral::Dungeon::Effects
