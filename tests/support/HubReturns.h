#pragma once

// How many times the mission went back to the hub since the recording audio backend was last
// cleared: each return plays its one-shot once, whatever the campaign holds.

#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "tasks/exploration/TaskExploGoToStarhold.h"

#include <algorithm>

namespace HubReturns {

inline Brasswick::Engine::RecordingAudioBackend& Audio(Brasswick::Engine::Application& app)
{
    return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app.Audio().Backend());
}

inline int Count(Brasswick::Engine::Application& app)
{
    const auto& calls = Audio(app).Calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const Brasswick::Engine::AudioCall& call) {
        return call.path == Cindral::Dungeon::Exploration::Tasks::TaskExploGoToStarhold::SOUND_RETURN;
    }));
}

} // namespace HubReturns
