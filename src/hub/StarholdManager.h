#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Routine;
}
namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Saves {
class SaveState;
}

namespace Cindral::Hub {

class IStarholdWindow;

// The hub's manager: the hub start, the switch of the ship's sectors with the hub screens, and
// the hub record's share of an autosave.
class StarholdManager : public Brasswick::Engine::Component {
public:
    static constexpr float kLoadingHideDuration = 0.3f;
    static constexpr float kAmbienceFade = 1.0f;
    // The text dumps the hub registers for bug reports while it lives.
    static constexpr const char* COMMAND_DEFAULT_INFO = "DefaultInfo";
    static constexpr const char* COMMAND_HIERARCHY = "Hierarchy";
    static constexpr const char* COMMAND_GAME_CONTEXT = "GameContext";

    // The live manager; none outside the hub.
    static inline Brasswick::Engine::ObjectRef<StarholdManager> instance;
    // Hub starts since the game was loaded, from -1; it picks the hub track with musicOffset.
    static inline int metaEnterCounter = -1;
    // Hub tracks finished since this hub start.
    static inline int musicOffset = 0;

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
    // The track started last; none before the first.
    static PlayState currentMusic;

    // In ironman mode, with `write` on, saves the current slot in place as a normal save.
    // Otherwise, when an autosave is allowed, gives the autosave state (or, for none, the next
    // autosave slot) the current state's hub record, the same object, and with `write` on
    // writes it as an autosave. A failed write is logged. Nothing without a current state.
    static void AutosaveMeta(const std::shared_ptr<Saves::SaveState>& autosave, bool write);

    // Starts the hub track for (metaEnterCounter + musicOffset) mod 4: 0 and 2 the first track,
    // 1 the second, 3 the third; recorded in currentMusic. Silent without the hub's sound
    // library.
    static void PlayMusicHub();

    // The hub switched to a screen: every showing sector leaves and is hidden, then the screen's
    // sector shows with its first camera back at its local origin, and is selected. A screen
    // without a sector is a warning naming the screen's type; the sector step is skipped.
    void OnChangeScene(IStarholdWindow* screen);

    // Testing mode: the hub opened on its own, without the configuration registry, or the
    // configuration's switch for it.
    static bool IsTestingMode();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Brasswick::Engine::Routine HubStart();
    void RegisterCommands();
    void Listen(bool on);

    bool listening = false;
    bool commandsRegistered = false;
};

} // namespace Cindral::Hub
