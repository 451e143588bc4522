/*
 * Records sound events in one process-wide list, in call order; nothing is played.
 */
#include "platform/blackbox_support/AudioEventLog.h"

namespace Brasswick::Engine::BlackboxSupport {

namespace {
std::vector<AudioEventLog::Entry>& Store()
{
    // Built on first use, so calls made during static initialisation find a ready list.
    static std::vector<AudioEventLog::Entry> entries;
    return entries;
}
} // namespace

void AudioEventLog::Play(std::string_view path)
{
    // Plays carry no fade.
    Store().push_back({"play", std::string(path), 0.0f});
}

void AudioEventLog::Stop(std::string_view path, float fade)
{
    Store().push_back({"stop", std::string(path), fade});
}

const std::vector<AudioEventLog::Entry>& AudioEventLog::Entries()
{
    return Store();
}

void AudioEventLog::Clear()
{
    Store().clear();
}

} // namespace Brasswick::Engine::BlackboxSupport
