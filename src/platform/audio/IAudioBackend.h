#pragma once

#include <cstdint>
#include <string>

namespace Brasswick::Engine {

struct AudioCall;

// Where sound goes: the SDL2_mixer device or the recorder. The audio system keeps all state
// (instances, buses, fades, lengths); a backend only plays voices and, when recording, keeps
// the calls. One voice per playing instance, named by the instance id.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual std::string Describe() const = 0;
    // Every call of the audio API, as it is made.
    virtual void Record(const AudioCall&) {}
    // Starts `file` (content-relative) for the instance of `path`. Returns the file's length
    // in seconds, 0 when unknown, or a negative value when the file cannot play (the event then
    // stays silent; the backend says so once per file).
    virtual float OpenVoice(std::uint64_t voice, const std::string& path, const std::string& file, bool loop) = 0;
    // Once per frame for every open voice: final gain 0..1 and the direction from the
    // listener (degrees, 0 ahead, 90 to the right).
    virtual void MixVoice(std::uint64_t voice, float volume, float angleDegrees) = 0;
    virtual void CloseVoice(std::uint64_t voice) = 0;
};

} // namespace Brasswick::Engine
