#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// A shot that sounds its impact on arrival: on a body, or on the floor once marked as landing
// there (a volley's shot at an empty cell).
class VFXFloorImpactContainer : public VFXFlightContainer {
public:
    void SetOnFloor(bool value = true) { onFloor = value; }
    bool IsOnFloor() const { return onFloor; }
    const char* GetImpactSound() const { return onFloor ? impactFloor : impactBody; }

protected:
    VFXFloorImpactContainer(const char* impactBody, const char* impactFloor)
        : impactBody(impactBody), impactFloor(impactFloor)
    {
    }
    void Reached() override;

private:
    const char* impactBody;
    const char* impactFloor;
    bool onFloor = false;
};

} // namespace Cindral::Dungeon::Effects
