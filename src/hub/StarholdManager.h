#pragma once

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Saves {
class SaveState;
}

namespace Cindral::Hub {

// The hub's manager, in its least form. Here: the hub record's share of an autosave; the hub
// ship's screens, areas and flow come with the hub work.
class StarholdManager {
public:
    // The hub track that plays: one of the hub sound library's tracks (not owned), and 0 while
    // it plays, 1 once the next one has been scheduled.
    struct PlayState {
        Brasswick::Sound::FmodEventInstance* Instance = nullptr;
        int State = 0;
    };

    // In ironman mode, with `write` on, saves the current slot in place as a normal save.
    // Otherwise, when an autosave is allowed, gives the autosave state (or, for none, the next
    // autosave slot) the current state's hub record, the same object, and with `write` on
    // writes it as an autosave. A failed write is logged. Nothing without a current state.
    static void AutosaveMeta(const std::shared_ptr<Saves::SaveState>& autosave, bool write);
};

} // namespace Cindral::Hub
