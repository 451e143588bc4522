#pragma once

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Animator;
}

namespace Brasswick::Sound {
class IFmodSoundObject;
}

namespace Brasswick::Animation {

// How state hooks play a sound once, attached to the animator's object.
class StateMachineSoundPlayer {
public:
    // Nothing for a null sound. A sound with a delay above 0 plays through TimeManager::Delay
    // and is asked its path only then (so a random sound draws when it plays); otherwise it
    // plays now.
    static void Play(const std::shared_ptr<Sound::IFmodSoundObject>& sfx, Engine::Animator& animator);
    // The path now, the play after `delay` seconds of game time (at once for 0 or less).
    static void PlayPathAfter(std::string path, float delay, Engine::Animator& animator);
};

} // namespace Brasswick::Animation
