/*
 * Maps each call kind to a fixed text name.
 */
#include "platform/audio/AudioCall.h"

namespace Brasswick::Engine {

const char* AudioCall::KindName(Kind kind)
{
    // Without a default case, a compiler with switch warnings on can point out a newly added kind
    // that has no name.
    switch (kind) {
    case Kind::Create: return "create";
    case Kind::Start: return "start";
    case Kind::Stop: return "stop";
    case Kind::StopFadeOut: return "stop-fade-out";
    case Kind::Volume: return "volume";
    case Kind::Parameter: return "parameter";
    case Kind::Position: return "position";
    case Kind::Release: return "release";
    case Kind::OneShot: return "one-shot";
    case Kind::OneShotAttached: return "one-shot-attached";
    case Kind::BusVolume: return "bus-volume";
    case Kind::Listener: return "listener";
    case Kind::PlayFile: return "play-file";
    }
    // Reached only by a value cast from outside the enumerators.
    return "?";
}

} // namespace Brasswick::Engine
