#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Saves {
class SaveState;
}

namespace Cindral::Hub {

// The hub's manager: the hub start, the switch of the ship's sectors with the hub screens, and
// the hub record's share of an autosave.
class StarholdManager : public Brasswick::Engine::Component {
public:
    // The live manager; none outside the hub.
    static inline Brasswick::Engine::ObjectRef<StarholdManager> instance;

    // The sector component of type T under the live manager, inactive ones included; null
    // without a manager or such a sector.
    template <class T>
    static T* GetSector()
    {
        StarholdManager* manager = instance.Get();
        if (!manager) return nullptr;
        const std::vector<T*> found = manager->GetGameObject()->template GetComponentsInChildren<T>(true);
        return found.empty() ? nullptr : found.front();
    }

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
