#pragma once

#include "vfx/VFXLine.h"

namespace Cindral::Dungeon::Effects {

// A defensive link from a protecting unit to the unit it protects. With a duration set, a
// played line removes itself once that many seconds have passed; without one it stays until
// stopped (the data-net overlay's previews).
class VFXDefensiveLine : public VFXLine {
public:
    void SetDuration(float seconds) { duration = seconds; }
    float GetDuration() const { return duration; }

    void Play() override;

private:
    float duration = 0.0f;
};

} // namespace Cindral::Dungeon::Effects
