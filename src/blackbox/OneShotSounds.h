#pragma once

#include <string_view>

namespace Cindral::Dungeon::Blackbox::Steps {

class Step;

// What the one-shot sound steps share.
class OneShotSounds {
public:
    // Attached to the main camera's object; dropped (with a warning) when there is none.
    static void PlayOnMainCamera(std::string_view path);
    // Whether a time manager can run a delayed sound; one warning naming the step otherwise.
    static bool HasTimeManager(const Step& step);
};

} // namespace Cindral::Dungeon::Blackbox::Steps
