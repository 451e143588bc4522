#pragma once

#include "vfx/VFXProjectile.h"

namespace Cindral::Dungeon::Effects {

// A beam that stands between the muzzle and the target: it never flies. SetDestination sets
// its local scale to 1 but along its stretch axis, where it is the distance over the mesh's
// authored length; it ends after its `duration`, and its projectile end does nothing.
class VFXStretchedBeam : public VFXProjectile {
public:
    void SetDestination(glm::vec3 value) override;
    void LaunchProjectile() override {}
    void DefineEnd() override { VFX::DefineEnd(); }
    void ProjectileEnd() override {}

    int GetAxis() const { return axis; }
    float GetLength() const { return length; }

protected:
    VFXStretchedBeam(int axis, float length) : axis(axis), length(length) {}

private:
    int axis;
    float length;
    bool warned = false;
};

} // namespace Cindral::Dungeon::Effects
