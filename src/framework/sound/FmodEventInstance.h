#pragma once

#include <string>

namespace Brasswick::Sound {

// A sound event instance; stopping it is recorded by the headless audio log.
class FmodEventInstance {
public:
    explicit FmodEventInstance(std::string path = {}) : path(std::move(path)) {}

    // At once for a fade of 0 or less, else faded out over it.
    void Stop(float fadeDuration) const;
    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace Brasswick::Sound
