#pragma once

#include <string>

namespace Brasswick::Sound {

// The music channel: one current track.
class FmodConfig {
public:
    static void SetMusic(std::string path) { music = std::move(path); }
    // Stops the current track with a fade and forgets it.
    static void StopMusic(float fadeDuration);

private:
    static inline std::string music;
};

} // namespace Brasswick::Sound
