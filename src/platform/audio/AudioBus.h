#pragma once

#include <string>

namespace Brasswick::Engine {

// A handle to a mixer bus of the event table, made by AudioSystem::GetBus. An unknown path
// gives an invalid handle whose calls do nothing (volume reads 0).
class AudioBus {
public:
    AudioBus() = default;

    bool IsValid() const;
    float GetVolume() const;
    // Clamped to 0..1; non-finite values are ignored. A bus's gain is its volume times its
    // parents' volumes (and the factors of playing snapshots).
    void SetVolume(float volume);
    std::string Path() const;

private:
    friend class AudioSystem;
    explicit AudioBus(int index) : index(index) {}
    int index = -1;
};

} // namespace Brasswick::Engine
