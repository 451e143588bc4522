#pragma once

namespace Brasswick::Engine {

// Where an event instance is in its life. STARTING lasts from Start until the next audio update;
// STOPPING lasts the event's release time after a stop that lets it fade out. SUSTAINING is
// never entered by our events (none has a sustain point) but callers compare against it.
enum class PlaybackState { PLAYING, SUSTAINING, STOPPED, STARTING, STOPPING };

const char* PlaybackStateName(PlaybackState state);

} // namespace Brasswick::Engine
