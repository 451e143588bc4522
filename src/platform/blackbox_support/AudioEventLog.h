#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine::BlackboxSupport {

// A recording stand-in for the audio back-end: sound events played and stopped are kept in
// order so headless runs can be checked. The real audio events replace it.
class AudioEventLog {
public:
    struct Entry {
        std::string what; // "play" or "stop"
        std::string path; // "event:/..."
        float fade = 0.0f;
    };

    static void Play(std::string_view path);
    static void Stop(std::string_view path, float fade);
    static const std::vector<Entry>& Entries();
    static void Clear();
};

} // namespace Brasswick::Engine::BlackboxSupport
