/*
 * Maps each playback state to its name as a string literal that callers needn't free; any other
 * value gives "?".
 */
#include "platform/audio/PlaybackState.h"

namespace Brasswick::Engine {

const char* PlaybackStateName(PlaybackState state)
{
    switch (state) {
    case PlaybackState::PLAYING: return "PLAYING";
    case PlaybackState::SUSTAINING: return "SUSTAINING";
    case PlaybackState::STOPPED: return "STOPPED";
    case PlaybackState::STARTING: return "STARTING";
    case PlaybackState::STOPPING: return "STOPPING";
    }
    return "?";
}

} // namespace Brasswick::Engine
