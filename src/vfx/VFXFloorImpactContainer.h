#pragma once

#include "vfx/VFXIncendiaryShotContainer.h"

namespace Cindral::Dungeon::Effects {

// An incendiary blaster's shot: as it bursts, its impact sounds once on the hit explosion, on
// a body, or on the floor once marked as landing there (a volley's shot at an empty cell).
class VFXFloorImpactContainer : public VFXIncendiaryShotContainer {
public:
    void SetOnFloor(bool value = true) { onFloor = value; }
    bool IsOnFloor() const { return onFloor; }
    const char* GetImpactSound() const { return onFloor ? impactFloor : impactBody; }

protected:
    VFXFloorImpactContainer(const Profile& profile, const char* impactBody, const char* impactFloor)
        : VFXIncendiaryShotContainer(profile), impactBody(impactBody), impactFloor(impactFloor)
    {
    }
    void Impact(VFX& hit) override;

private:
    const char* impactBody;
    const char* impactFloor;
    bool onFloor = false;
};

} // namespace Cindral::Dungeon::Effects
