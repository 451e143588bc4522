#pragma once

#include "vfx/VFXProjectile.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Effects {

// A bolt of lightning: it springs at once between its position and its destination instead of
// flying. Authored `length` units long along its local +Z at scale 1, it is stretched to the
// destination's distance; it never reports an arrival and ends by its `duration`, as a plain
// effect does.
class VFXLightningArc : public VFXProjectile {
public:
    static constexpr float kLength = 9.751f;

    // Faces the destination (with `updateLockat`) and stretches the bolt to (1, 1, d / length).
    // A distance that is not a number keeps the last scale, with one warning.
    void SetDestination(glm::vec3 value) override;
    // No flight.
    void LaunchProjectile() override {}
    void ProjectileEnd() override {}
    // Ends after `duration`, as a plain effect does.
    void DefineEnd() override { VFX::DefineEnd(); }

    float GetLength() const { return length; }

protected:
    explicit VFXLightningArc(float length = kLength);

private:
    float length;
    bool warned = false;
};

} // namespace Cindral::Dungeon::Effects
