#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The barrel flash of a ball weapon: it ends a fixed 1.1 s after it plays (the moment the ball
// leaves), whatever its authored `duration`, which instead sets when its object is removed.
class VFXBallBarrel : public VFX {
public:
    static constexpr float BALL_LEAVES = 1.1f;

    void Play() override;
    void DefineEnd() override;
};

} // namespace Cindral::Dungeon::Effects
