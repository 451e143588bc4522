/*
 * Maps voice ids to SDL2_mixer channels and plays cached sound files on them. Open brings up SDL
 * audio, the mixer and a pool of channels, which the State then owns until its destructor shuts
 * them down. OpenVoice takes a loaded chunk and a free channel and starts it silent, MixVoice sets
 * its loudness and direction, and CloseVoice halts it and returns the channel to the pool. A voice
 * whose sound has run out still holds its channel until CloseVoice.
 */
#include "platform/audio/SdlMixerAudioBackend.h"

#include "platform/audio/AlsaErrorSilencer.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace Brasswick::Engine {

struct SdlMixerAudioBackend::State {
    std::filesystem::path contentRoot;
    int frequency = 0;
    int outputChannels = 0;
    int bytesPerSample = 2;
    std::map<std::string, Mix_Chunk*> chunks;  // null: failed once, stays silent
    std::map<std::uint64_t, int> channels;
    std::vector<int> freeChannels;
    int allocated = 0;

    ~State()
    {
        // Channels stop before the chunks they read are freed, and the chunks go before the mixer
        // that loaded them is closed.
        Mix_HaltChannel(-1);
        for (auto& [file, chunk] : chunks) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* Load(const std::string& file)
    {
        if (const auto it = chunks.find(file); it != chunks.end()) return it->second;
        Mix_Chunk* chunk = nullptr;
        const auto resolved = FileSystem::ResolveInside(contentRoot, file);
        std::error_code error;
        if (!resolved.ok) {
            Log::Error("Audio: sound file '" + file + "' refused: " + resolved.error);
        } else if (!std::filesystem::is_regular_file(resolved.path, error)
                   || std::filesystem::file_size(resolved.path, error) > kMaxFileBytes) {
            Log::Error("Audio: sound file '" + file + "' is missing or too large; its events play silent");
        } else if (!(chunk = Mix_LoadWAV(resolved.path.string().c_str()))) {
            Log::Error("Audio: sound file '" + file + "' cannot be read (" + Mix_GetError() + "); its events play silent");
        }
        // A null is stored too, so a file that failed is neither tried nor logged again.
        chunks.emplace(file, chunk);
        return chunk;
    }
};

SdlMixerAudioBackend::SdlMixerAudioBackend(std::unique_ptr<State> value) : state(std::move(value)) {}
SdlMixerAudioBackend::~SdlMixerAudioBackend() = default;

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(const std::filesystem::path& contentRoot,
                                                                 std::string& why)
{
    // The probe for a device stays off stderr; a failure is said once, by the caller.
    const AlsaErrorSilencer quietProbe;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The reason is copied before the shutdown calls, which could replace the error text.
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->contentRoot = contentRoot;
    Uint16 format = 0;
    // The length sum in OpenVoice needs the format the mixer really runs in, not the one asked
    // for.
    Mix_QuerySpec(&state->frequency, &format, &state->outputChannels);
    state->bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    state->allocated = Mix_AllocateChannels(16);
    // The free list is a stack filled from high to low, so back() hands out channel 0 first.
    for (int channel = state->allocated - 1; channel >= 0; --channel) state->freeChannels.push_back(channel);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(std::move(state)));
}

std::string SdlMixerAudioBackend::Describe() const
{
    return "SDL2_mixer " + std::to_string(state->frequency) + " Hz, " + std::to_string(state->allocated) + " channels";
}

float SdlMixerAudioBackend::OpenVoice(std::uint64_t voice, const std::string&, const std::string& file, bool loop)
{
    Mix_Chunk* chunk = state->Load(file);
    if (!chunk) return -1.0f;
    if (state->freeChannels.empty()) {
        // With all 16 channels taken this asks for 32 and adds 31 down to 16, so 16 is handed out
        // next. If the mixer gives no more, the list stays empty and the voice is refused.
        const int grown = Mix_AllocateChannels(state->allocated * 2);
        for (int channel = grown - 1; channel >= state->allocated; --channel) state->freeChannels.push_back(channel);
        state->allocated = grown;
        if (state->freeChannels.empty()) return -1.0f;
    }
    const int channel = state->freeChannels.back();
    state->freeChannels.pop_back();
    Mix_Volume(channel, 0);  // the first mix sets it, the same frame
    // -1 repeats until halted, 0 plays once. When the start fails, the channel goes back so the
    // pool does not shrink.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        state->freeChannels.push_back(channel);
        return -1.0f;
    }
    state->channels[voice] = channel;
    // alen counts bytes after conversion to the output format. At 44100 Hz, 2 channels and 2 bytes
    // that is 176400 bytes a second, so a chunk of 88200 bytes lasts 0.5 s; a loop reports one
    // pass.
    const double bytesPerSecond = double(state->frequency) * state->outputChannels * state->bytesPerSample;
    return bytesPerSecond > 0.0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f;
}

void SdlMixerAudioBackend::MixVoice(std::uint64_t voice, float volume, float angleDegrees)
{
    const auto it = state->channels.find(voice);
    if (it == state->channels.end()) return;
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and 1.5 is clamped to 128.
    Mix_Volume(it->second, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_SetPosition(it->second, static_cast<Sint16>(std::lround(angleDegrees)) % 360, 0);
}

void SdlMixerAudioBackend::CloseVoice(std::uint64_t voice)
{
    const auto it = state->channels.find(voice);
    if (it == state->channels.end()) return;
    Mix_HaltChannel(it->second);
    Mix_UnregisterAllEffects(it->second);
    state->freeChannels.push_back(it->second);
    state->channels.erase(it);
}

} // namespace Brasswick::Engine
