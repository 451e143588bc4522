#pragma once

#include "platform/audio/IAudioBackend.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Brasswick::Engine {

// Plays through SDL2_mixer: WAV or OGG files of the content, one mixer channel per voice
// (channels added as needed), the gain as the channel volume and the direction through
// Mix_SetPosition (the distance is already in the gain). A file that will not load is
// reported once and its events stay silent.
class SdlMixerAudioBackend : public IAudioBackend {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

    ~SdlMixerAudioBackend() override;
    // Null, with the reason in `why`, when there is no audio device.
    static std::unique_ptr<SdlMixerAudioBackend> Open(const std::filesystem::path& contentRoot, std::string& why);

    std::string Describe() const override;
    float OpenVoice(std::uint64_t voice, const std::string& path, const std::string& file, bool loop) override;
    void MixVoice(std::uint64_t voice, float volume, float angleDegrees) override;
    void CloseVoice(std::uint64_t voice) override;

private:
    struct State;
    explicit SdlMixerAudioBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

} // namespace Brasswick::Engine
