#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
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

// The hub's manager: the hub start, the ship's ambience and the rotation of the hub tracks, the
// switch of the ship's sectors with the hub screens, and the hub record's share of an autosave.
class StarholdManager : public Brasswick::Engine::Component {
public:
    static constexpr float kLoadingHideDuration = 0.3f;
    static constexpr float kAmbienceFade = 1.0f;
    static constexpr float kAmbienceStopFade = 4.0f;
    static constexpr float kMusicFade = 1.0f;
    static constexpr float kMusicStopFade = 3.0f;
    // The silence before the first hub track, and between a track's end and the next one.
    static constexpr float kFirstTrackDelayMin = 2.0f;
    static constexpr float kFirstTrackDelayMax = 40.0f;
    static constexpr float kNextTrackDelayMin = 35.0f;
    static constexpr float kNextTrackDelayMax = 60.0f;
    // The text dumps the hub registers for bug reports while it lives.
    static constexpr const char* COMMAND_REPORT_SAVE = "ReportSave";
    static constexpr const char* COMMAND_DEFAULT_INFO = "DefaultInfo";
    static constexpr const char* COMMAND_SAVE_DATA_BASE = "SaveDataBase";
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
    static PlayState playing;

    // Set by a test to run the hub's test start without the configuration's switch for it.
    static inline bool testingRequested = false;

    // The hub was opened on its own for testing: it starts a campaign of its own.
    bool isTesting = false;

    // In ironman mode, with `write` on, saves the current slot in place as a normal save.
    // Otherwise, when an autosave is allowed, gives the autosave state (or, for none, the next
    // autosave slot) the current state's hub record, the same object, and with `write` on
    // writes it as an autosave. A failed write is logged. Nothing without a current state.
    // `afterRun`: the autosave that follows a finished run is written even within the autosave
    // interval, or the newest autosave would still hold the run in progress, and Continue would
    // bring back a run already reported and paid.
    static void AutosaveMeta(const std::shared_ptr<Saves::SaveState>& autosave, bool write, bool afterRun = false);
    // With `write` on, saves the current state into its own slot as a normal save.
    static void AutosaveMetaIronMan(bool write);
    // Writes the current state, if any, into the report slot; a failure is logged. The dump's
    // text is empty: the slot is the dump.
    static std::string DebugSave();

    // Starts the hub track for (metaEnterCounter + musicOffset) mod 4: 0 and 2 the first track,
    // 1 the second, 3 the third, as the current music with a 1 s cross-fade; recorded in
    // playing. Silent without the hub's sound library.
    static void PlayMusicHub();

    // The hub switched to a screen: every showing sector leaves and is hidden, then the screen's
    // sector shows with its first camera back at its local origin, and is selected. A screen
    // without a sector hides the sectors all the same, with a warning naming the screen's type.
    void OnChangeScene(IStarholdWindow* screen);

    // Testing mode only when asked: by the configuration's switch for a developer start, or by
    // testingRequested. A missing configuration registry alone is an error, not a test start, so
    // a game whose configuration failed never plays a test campaign.
    void InitTesting();

    // Shows, once, the info window a mission left for the hub (StarholdPendingInfo); nothing
    // when none waits. A hub without a window manager keeps nothing: the message is logged.
    static void ShowPendingInfo();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    Brasswick::Engine::Routine HubStart();
    Brasswick::Engine::Routine LoadScene(std::string name);
    Brasswick::Engine::Routine FirstTrack();
    Brasswick::Engine::Routine NextTrack();
    void RegisterCommands();
    void Listen(bool on);

    bool listening = false;
    bool commandsRegistered = false;
};

} // namespace Cindral::Hub
