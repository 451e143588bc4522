#pragma once

#include <string>

namespace Brasswick::Sound {

// A sound to play once: its event path and the delay before it plays, in seconds.
class IFmodSoundObject {
public:
    virtual ~IFmodSoundObject() = default;
    virtual std::string GetFmodEventName() = 0;
    virtual float GetDelay() const = 0;
};

} // namespace Brasswick::Sound
