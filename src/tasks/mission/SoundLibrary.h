#pragma once

#include "framework/GameSystems/AssetLibrary.h"
#include "framework/sound/FmodBusInstance.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/exploration/Room.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Exploration {
class RoomData;
}
namespace Cindral::Hub {
class Mission;
}

namespace Brasswick::Sound {

// The mission's long sounds: tileset and mission ambiences, the exploration and fight music
// rotations, the boss and preparation tracks, the overlay sounds and the fight reverb bus.
// Each mission scene wakes a new one, which makes its wrappers at wake (an audio system must
// exist by then); sounds the catalogue does not have stay silent, named in one warning. The
// rotation counters and the shuffled fight list belong to the process, so the music goes on
// varying from one mission to the next.
class SoundLibrary : public GameSystems::AssetLibrary<SoundLibrary> {
public:
    using TILESET = Cindral::Dungeon::Exploration::Room::TILESET;

    // The ambience StartAmbiance chose last (one of the fields below), or null.
    FmodEventInstance* currentAmbiance = nullptr;
    FmodEventInstance ambMorkhal;
    FmodEventInstance ambdeBase;
    FmodEventInstance ambQuthran;
    FmodEventInstance ambAshbarad;
    FmodEventInstance ambTirzhel;
    FmodEventInstance ambSchismar;
    FmodEventInstance ambVelkhorAvecOrrivax;
    FmodEventInstance ambVelkhorSansOrrivax;
    FmodEventInstance ambOrrivaxLiftFalling;
    FmodEventInstance ambdlcSchismarX1;
    FmodEventInstance ambdlcSchismarX2;
    FmodEventInstance ambdlcSchismarX3;
    FmodEventInstance ambdlcSchismarX4;
    FmodEventInstance ambdlcSchismarX5;
    FmodEventInstance sfxChangeAwakeningLevel;
    FmodEventInstance M_Amb_EnterLumivell;
    // A mixer snapshot, started and stopped like an event.
    FmodEventInstance lumivellSnapshot;
    FmodEventInstance M_Music_Boss_01_03;
    FmodEventInstance M_Music_Boss_02_04_06;
    FmodEventInstance M_Music_Explo_1;
    FmodEventInstance M_Music_Explo_2;
    FmodEventInstance M_Music_Explo_3;
    FmodEventInstance M_Music_Explo_4;
    // The next exploration track, 0..3.
    static inline int preparationMusicExploIndex = 0;
    FmodEventInstance M_Music_Preparation_Fight_1;
    FmodEventInstance M_Music_Preparation_Fight_2;
    // Which preparation instance starts next, 0 or 1.
    static inline int preparationMusicFightIndex = 0;
    bool exploMusicStarted = false;
    // Entries 0..4 of fightMusics.
    FmodEventInstance M_Music_Fight_1;
    FmodEventInstance M_Music_Fight_2;
    FmodEventInstance M_Music_Fight_3;
    FmodEventInstance M_Music_Fight_4;
    FmodEventInstance M_Music_Fight_5;
    FmodBusInstance Bus_Sfx_Master_Reverb;
    // The next fight track, 0..4.
    static inline int preparationMusicFightBattleIndex = 0;
    // The five fight tracks, built and shuffled the first time a registry wakes.
    static inline std::vector<std::string> fightMusics;

    // The main camera's object as the registry woke (null without one): two-dimensional
    // one-shots are attached to it. Reads as null once that object is gone.
    static inline Engine::ObjectRef<Engine::GameObject> attached;

    // Stops the current ambience with 3 s, then starts the tileset's (or the mission's, for
    // the five missions of the second content pack) with `fadeIn`. The mission may be null.
    void StartAmbiance(TILESET tileset, float fadeIn, bool hasOrrivax, const Cindral::Hub::Mission* mission);
    // Stops the current ambience and the lift's with the fade; the current one stays recorded.
    void StopAmbiance(float fadeOut);
    void StartOrrivaxLiftFalling();

    // One exploration track at a time, without a fade; each start after a stop plays the
    // next track of the rotation.
    void StartExploMusic();
    // All four tracks, with 2 s.
    void StopExploMusic();

    // The battle track for the room: the boss tracks for the story's boss rooms (by identity)
    // and for a lord fight, otherwise the next track of the fight rotation. The difficulty
    // does not change the choice. The caller starts it through FmodConfig::StartBattleMusic.
    FmodEventInstance& GetBattleMusic(const Cindral::Dungeon::Exploration::RoomData* roomData, bool enableLord,
                                      int difficulty);

    // Alternates between the two preparation instances, each fading in over 10 s.
    void StartMusicPreparationFight();
    // Both preparation tracks, with 3 s.
    void StopMusicPreparationFight();

    // The data-net snapshot is shared by the data-net view and by effects that play under it.
    // Each holder takes one hold: the first hold starts the snapshot with its fade, the last
    // release stops it with its fade, and a release without a hold does nothing, so no holder
    // cuts the snapshot under another one.
    void HoldLumivellSnapshot(float fadeIn);
    void ReleaseLumivellSnapshot(float fadeOut);
    // Drops every hold and stops the snapshot (the mission is ending).
    void ReleaseAllLumivellSnapshot(float fadeOut);
    int GetLumivellSnapshotHolds() const { return lumivellSnapshotHolds; }

    // Tests only: puts the process-wide rotations back to their start and forgets the
    // shuffled fight list, so the next registry to wake builds and shuffles it again.
    static void ResetRotationsForTests();

protected:
    void Initialize() override;
    // Stops the registry's sounds, then the battle music of the configuration component.
    void OnDestroy() override;

private:
    int lumivellSnapshotHolds = 0;
};

} // namespace Brasswick::Sound
