/*
 * Keeps a log of audio calls and a table of open voices in memory. The two are independent: Record
 * fills the log, while OpenVoice, MixVoice and CloseVoice touch just the table.
 */
#include "platform/audio/RecordingAudioBackend.h"

namespace Brasswick::Engine {

void RecordingAudioBackend::Record(const AudioCall& call)
{
    // Dropping the oldest entry before adding keeps the log at 8192 calls or fewer.
    if (calls.size() >= kMaxCalls) calls.pop_front();
    calls.push_back(call);
}

float RecordingAudioBackend::OpenVoice(std::uint64_t voice, const std::string& path, const std::string& file, bool loop)
{
    Voice& entry = voices[voice];
    entry.path = path;
    entry.file = file;
    entry.loop = loop;
    return 0.0f;
}

void RecordingAudioBackend::MixVoice(std::uint64_t voice, float volume, float angleDegrees)
{
    const auto it = voices.find(voice);
    // A mix for an id that is not open is ignored; voices[voice] here would add an entry nobody
    // opened.
    if (it == voices.end()) return;
    it->second.volume = volume;
    it->second.angle = angleDegrees;
}

void RecordingAudioBackend::CloseVoice(std::uint64_t voice) { voices.erase(voice); }

std::vector<AudioCall> RecordingAudioBackend::PlayedSince(std::int64_t frame) const
{
    std::vector<AudioCall> played;
    for (const AudioCall& call : calls) {
        if (call.frame < frame) continue;
        if (call.kind == AudioCall::Kind::Start || call.kind == AudioCall::Kind::OneShot
            || call.kind == AudioCall::Kind::OneShotAttached || call.kind == AudioCall::Kind::PlayFile) {
            played.push_back(call);
        }
    }
    return played;
}

} // namespace Brasswick::Engine
