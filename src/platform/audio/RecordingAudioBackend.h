#pragma once

#include "platform/audio/AudioCall.h"
#include "platform/audio/IAudioBackend.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <string>
#include <vector>

namespace Brasswick::Engine {

// The headless backend: keeps every audio call (the last kMaxCalls) and the voices that are
// open, with their last mix. Plays nothing; lengths come from the event table (1 s unknown).
class RecordingAudioBackend : public IAudioBackend {
public:
    static constexpr std::size_t kMaxCalls = 8192;

    struct Voice {
        std::string path;
        std::string file;
        bool loop = false;
        float volume = 0.0f;
        float angle = 0.0f;
    };

    std::string Describe() const override { return "recording audio backend"; }
    void Record(const AudioCall& call) override;
    float OpenVoice(std::uint64_t voice, const std::string& path, const std::string& file, bool loop) override;
    void MixVoice(std::uint64_t voice, float volume, float angleDegrees) override;
    void CloseVoice(std::uint64_t voice) override;

    const std::deque<AudioCall>& Calls() const { return calls; }
    // Starts, one-shots and file plays made in `frame` or later, oldest first.
    std::vector<AudioCall> PlayedSince(std::int64_t frame) const;
    // Voices sounding now, by instance id.
    const std::unordered_map<std::uint64_t, Voice>& Playing() const { return voices; }
    void Clear() { calls.clear(); }

private:
    std::deque<AudioCall> calls;
    std::unordered_map<std::uint64_t, Voice> voices;
};

} // namespace Brasswick::Engine
