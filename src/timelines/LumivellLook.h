#pragma once

namespace Cindral::Dungeon::Timelines {

// The data-net look of the battle scene: the global shader value "Lumivellslider" (0 normal, 1
// data-net), the weights of the default and the data-net post-processing volumes, and the
// data-net particles in front of the battle camera. Fades last 0.4 s on the tweens' default
// ease, start from the current values and carry the shared tween ids, so each new fade of a
// kind kills the one in flight.
class LumivellLook {
public:
    static constexpr const char* kSlider = "Lumivellslider";
    static constexpr float kFade = 0.4f;

    // Fades toward the data-net look (true) or the normal look (false), the particles switched
    // to match.
    static void FadeTo(bool lumivell);
    // The normal look at once; the particles are left as they are.
    static void Reset();
};

} // namespace Cindral::Dungeon::Timelines
