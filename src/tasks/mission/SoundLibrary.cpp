/*
 * Creates a wrapper for each long sound of a mission, then chooses, starts and fades them on
 * request. Initialize must run first, because the other methods use the wrappers it fills. The
 * ambience choice is remembered in a pointer to one of those wrappers, so that the next change or
 * stop knows what to fade. Wrappers and the snapshot's hold count belong to one registry, while
 * the rotation counters and the shuffled fight list are static and carry over to the next. The
 * ambience, exploration and preparation methods start their sound themselves; the battle method
 * only picks a track and returns it.
 */
#include "tasks/mission/SoundLibrary.h"

#include "entities/StoryLibrary.h"
#include "framework/Utils/ListExtensions.h"
#include "framework/sound/FmodConfig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Brasswick::Sound {

namespace {

using Cindral::Dungeon::Entities::StoryLibrary;
using Cindral::Dungeon::Exploration::RoomData;

// Fades are in seconds.
constexpr float kAmbianceChangeFade = 3.0f;
constexpr float kLiftFade = 2.0f;
constexpr float kExploStopFade = 2.0f;
constexpr float kPreparationFadeIn = 10.0f;
constexpr float kPreparationStopFade = 3.0f;
constexpr float kDestroyFade = 1.0f;
// The track counts size the rotation arrays and also serve as the modulus, so a computed index
// stays inside its array. A new track needs its wrapper, its array entry and a higher count
// together.
constexpr int kExploTracks = 4;
constexpr int kFightTracks = 5;

// True when `room` is that story room; a missing story field matches nothing.
bool Is(const RoomData* room, const std::shared_ptr<RoomData>& storyRoom)
{
    // Two null pointers compare equal, so the room is tested first. Otherwise a null room would
    // match the first story field that is missing.
    return room && room == storyRoom.get();
}

} // namespace

void SoundLibrary::Initialize()
{
    // The list is static, so a later registry finds it filled and keeps the first shuffle's order.
    if (fightMusics.empty()) {
        fightMusics = {"event:/Music/M_Music_Fight01", "event:/Music/M_Music_Fight_2", "event:/Music/M_Music_Fight_3",
                       "event:/Music/M_Music_Fight_4", "event:/Music/M_Music_Fight_5"};
        Utils::ListExtensions::Shuffle(fightMusics);
    }
    std::vector<std::string> missing;
    // Creates one wrapper and notes its path on failure. Several wrappers share a path, such as
    // the SCHISMARarenes loop used three times, and the search keeps such a path from being listed
    // more than once.
    const auto make = [&missing](FmodEventInstance& wrapper, std::string path) {
        if (wrapper.Create(path) || std::find(missing.begin(), missing.end(), path) != missing.end()) return;
        missing.push_back(std::move(path));
    };
    make(ambMorkhal, "event:/Ambiance/M_Amb_Morkhal");
    make(ambdeBase, "event:/Ambiance/M_Amb_deBase");
    make(ambQuthran, "event:/Ambiance/M_Amb_Quthran");
    make(ambAshbarad, "event:/Ambiance/M_Amb_Ashbarad");
    make(ambTirzhel, "event:/Ambiance/M_Amb_Tirzhel");
    make(ambSchismar, "event:/Ambiance/M_Amb_SFX_SCHISMARarenes_LOOP");
    make(ambVelkhorAvecOrrivax, "event:/Ambiance/M_Amb_Velkhor_avec_Orrivax");
    make(ambVelkhorSansOrrivax, "event:/Ambiance/M_Amb_Velkhor_sans_Orrivax");
    make(ambOrrivaxLiftFalling, "event:/Ambiance/M_Amb_ORRIVAX_Ascenceur_Loop");
    make(ambdlcSchismarX1, "event:/Ambiance/M_Amb_SFX_PremiereAreneDLC_Loop");
    make(ambdlcSchismarX2, "event:/Ambiance/M_Amb_SFX_BIBLIOTHEQUE_Loop");
    make(ambdlcSchismarX3, "event:/Ambiance/M_Amb_GrosMoteursDLC_Loop");
    make(ambdlcSchismarX4, "event:/Ambiance/M_Amb_SFX_SCHISMARarenes_LOOP");
    make(ambdlcSchismarX5, "event:/Ambiance/M_Amb_SFX_SCHISMARarenes_LOOP");
    make(sfxChangeAwakeningLevel, "event:/Ambiance/M_Amb_RoomMechanism");
    make(M_Amb_EnterLumivell, "event:/Ambiance/M_Amb_EnterLumivell");
    make(lumivellSnapshot, "snapshot:/Lumivell");
    make(M_Music_Boss_01_03, "event:/Music/M_Music_Fight_Boss_01et03");
    make(M_Music_Boss_02_04_06, "event:/Music/M_Music_Fight_Boss_02et04et06");
    make(M_Music_Explo_1, "event:/Music/M_Music_Explo");
    make(M_Music_Explo_2, "event:/Music/M_Music_Explo_2");
    make(M_Music_Explo_3, "event:/Music/M_Music_Explo_3");
    make(M_Music_Explo_4, "event:/Music/M_Music_Explo_4");
    make(M_Music_Preparation_Fight_1, "event:/Music/M_Music_Preparation_Fight");
    // A second instance of the same event, so that one can fade in while the other is still fading
    // out.
    make(M_Music_Preparation_Fight_2, "event:/Music/M_Music_Preparation_Fight");
    // The numbers follow the shuffled order, not the file names: M_Music_Fight_1 may well play
    // M_Music_Fight_4. The five indices need a list of at least five entries.
    make(M_Music_Fight_1, fightMusics[0]);
    make(M_Music_Fight_2, fightMusics[1]);
    make(M_Music_Fight_3, fightMusics[2]);
    make(M_Music_Fight_4, fightMusics[3]);
    make(M_Music_Fight_5, fightMusics[4]);
    // The bus has its own wrapper type, which the helper above does not accept, so its failure is
    // recorded separately.
    if (!Bus_Sfx_Master_Reverb.Create("Bus:/SFX_MASTER/SFX_Fight_Reverb")) {
        missing.push_back(Bus_Sfx_Master_Reverb.GetEventPath());
    }
    if (!missing.empty()) {
        std::string message = "[SoundLibrary] ";
        // Without an audio system the cause is not the single paths, so the message says this
        // before listing them.
        if (!Engine::AudioSystem::Current()) message += "no audio system; ";
        message += "these sounds could not be made and stay silent:";
        for (const std::string& path : missing) {
            message += " '";
            message += path;
            message += "'";
        }
        Engine::Log::Warning(message);
    }

    Engine::Camera* camera = Engine::Camera::Main();
    attached = camera ? camera->GetGameObject() : nullptr;
}

void SoundLibrary::StartAmbiance(TILESET tileset, float fadeIn, bool hasOrrivax, const Cindral::Hub::Mission* mission)
{
    // The old ambience fades out while the new one fades in, so the two overlap. This must come
    // before the switch, which overwrites the pointer.
    if (currentAmbiance) currentAmbiance->Stop(kAmbianceChangeFade);
    switch (tileset) {
    case TILESET::SETHNAR: currentAmbiance = &ambdeBase; break;
    case TILESET::MORKHAL: currentAmbiance = &ambMorkhal; break;
    case TILESET::TIRZHEL: currentAmbiance = &ambTirzhel; break;
    case TILESET::QUTHRAN: currentAmbiance = &ambQuthran; break;
    case TILESET::ASHBARAD: currentAmbiance = &ambAshbarad; break;
    case TILESET::VELKHOR: currentAmbiance = hasOrrivax ? &ambVelkhorAvecOrrivax : &ambVelkhorSansOrrivax; break;
    case TILESET::STARHOLD: currentAmbiance = &ambSchismar; break;
    // An unlisted tileset shares SETHNAR's ambience. Every branch sets the pointer, which the
    // Start call at the end relies on.
    default: currentAmbiance = &ambdeBase; break;
    }
    // A matching story mission replaces the tileset's choice. The mission is not null here, so a
    // story field left empty cannot match it.
    if (mission) {
        if (const StoryLibrary* story = StoryLibrary::Instance()) {
            const std::array<std::pair<const Cindral::Hub::Mission*, FmodEventInstance*>, 5> missions{{
                {story->dlcSchismarX1.get(), &ambdlcSchismarX1},
                {story->dlcSchismarX2.get(), &ambdlcSchismarX2},
                {story->dlcSchismarX3.get(), &ambdlcSchismarX3},
                {story->dlcSchismarX4.get(), &ambdlcSchismarX4},
                {story->dlcSchismarX5.get(), &ambdlcSchismarX5},
            }};
            for (const auto& [storyMission, ambiance] : missions) {
                if (storyMission == mission) currentAmbiance = ambiance;
            }
        }
    }
    currentAmbiance->Start(fadeIn);
}

void SoundLibrary::StopAmbiance(float fadeOut)
{
    if (currentAmbiance) currentAmbiance->Stop(fadeOut);
    // StartAmbiance never selects the lift's sound, so it has to be stopped by name.
    ambOrrivaxLiftFalling.Stop(fadeOut);
}

void SoundLibrary::StartOrrivaxLiftFalling()
{
    // The order matters: StopAmbiance also stops the lift's sound, so calling it second would fade
    // out what had just started.
    StopAmbiance(kLiftFade);
    ambOrrivaxLiftFalling.Start(kLiftFade);
}

void SoundLibrary::StartExploMusic()
{
    // A repeated call while the music is marked as started neither restarts it nor uses up a
    // track.
    if (exploMusicStarted) return;
    StopExploMusic();
    // Set after StopExploMusic, which clears the flag.
    exploMusicStarted = true;
    FmodEventInstance* const tracks[kExploTracks] = {&M_Music_Explo_1, &M_Music_Explo_2, &M_Music_Explo_3,
                                                     &M_Music_Explo_4};
    // The counter is the process's; kept in range should anything else have set it.
    const int index = ((preparationMusicExploIndex % kExploTracks) + kExploTracks) % kExploTracks;
    tracks[index]->Start(0.0f);
    // With the counter at 3, M_Music_Explo_4 plays and the counter returns to 0. A counter of -1
    // would give (-1 + 4) % 4 = 3, still a valid index.
    preparationMusicExploIndex = (index + 1) % kExploTracks;
}

void SoundLibrary::StopExploMusic()
{
    exploMusicStarted = false;
    // Nothing records which track is playing, so all four are stopped.
    M_Music_Explo_1.Stop(kExploStopFade);
    M_Music_Explo_2.Stop(kExploStopFade);
    M_Music_Explo_3.Stop(kExploStopFade);
    M_Music_Explo_4.Stop(kExploStopFade);
}

FmodEventInstance& SoundLibrary::GetBattleMusic(const RoomData* roomData, bool enableLord, int /*difficulty*/)
{
    // Story rooms are checked first, then the lord flag, and only then the rotation. A boss or
    // lord fight therefore leaves the rotation where it was.
    if (const StoryLibrary* story = StoryLibrary::Instance()) {
        if (Is(roomData, story->tutorialLastFight) || Is(roomData, story->bossSethnarFight)) return M_Music_Boss_01_03;
        if (Is(roomData, story->bossMorkhalFight)) return M_Music_Boss_02_04_06;
        if (Is(roomData, story->bossTirzhelFight)) return M_Music_Boss_01_03;
        if (Is(roomData, story->bossQuthranFight) || Is(roomData, story->bossAshbaradFight) ||
            Is(roomData, story->bossVelkhorFight) || Is(roomData, story->bossOrrivaxFight)) {
            return M_Music_Boss_02_04_06;
        }
        if (Is(roomData, story->bossKyrathi)) return M_Music_Boss_01_03;
    }
    if (enableLord) return M_Music_Boss_01_03;
    FmodEventInstance* const tracks[kFightTracks] = {&M_Music_Fight_1, &M_Music_Fight_2, &M_Music_Fight_3,
                                                     &M_Music_Fight_4, &M_Music_Fight_5};
    const int index = ((preparationMusicFightBattleIndex % kFightTracks) + kFightTracks) % kFightTracks;
    // Each call that gets this far advances the rotation, so ask once per fight and keep the
    // result. The returned reference points into this registry and is valid only as long as it
    // lives.
    preparationMusicFightBattleIndex = (index + 1) % kFightTracks;
    return *tracks[index];
}

void SoundLibrary::StartMusicPreparationFight()
{
    // The index is static, so after an odd number of starts the next mission begins with the
    // second instance. A value other than 0 or 1 starts nothing.
    if (preparationMusicFightIndex == 0) {
        M_Music_Preparation_Fight_1.Start(kPreparationFadeIn);
        preparationMusicFightIndex = 1;
    } else if (preparationMusicFightIndex == 1) {
        M_Music_Preparation_Fight_2.Start(kPreparationFadeIn);
        preparationMusicFightIndex = 0;
    }
}

void SoundLibrary::StopMusicPreparationFight()
{
    M_Music_Preparation_Fight_1.Stop(kPreparationStopFade);
    M_Music_Preparation_Fight_2.Stop(kPreparationStopFade);
}

void SoundLibrary::ResetRotationsForTests()
{
    preparationMusicExploIndex = 0;
    preparationMusicFightIndex = 0;
    preparationMusicFightBattleIndex = 0;
    // Wrappers already made keep their tracks; only a later Initialize sees the emptied list.
    fightMusics.clear();
}

void SoundLibrary::HoldLumivellSnapshot(float fadeIn)
{
    // The count is compared before it rises: the first hold starts the snapshot, while a second
    // only moves the count from 1 to 2 and its fade goes unused.
    if (lumivellSnapshotHolds++ == 0) lumivellSnapshot.Start(fadeIn);
}

void SoundLibrary::ReleaseLumivellSnapshot(float fadeOut)
{
    // Keeps the count from going negative. At -1, the next hold would not see 0 and the snapshot
    // would not start.
    if (lumivellSnapshotHolds == 0) return;
    // Compared after the decrement: going from 2 to 1 leaves the snapshot playing, and going from
    // 1 to 0 stops it.
    if (--lumivellSnapshotHolds == 0) lumivellSnapshot.Stop(fadeOut);
}

void SoundLibrary::ReleaseAllLumivellSnapshot(float fadeOut)
{
    lumivellSnapshotHolds = 0;
    lumivellSnapshot.Stop(fadeOut);
}

void SoundLibrary::OnDestroy()
{
    for (FmodEventInstance* wrapper :
         {&sfxChangeAwakeningLevel, &M_Music_Boss_01_03, &M_Music_Boss_02_04_06, &M_Amb_EnterLumivell,
          &lumivellSnapshot, &M_Music_Fight_1, &M_Music_Fight_2, &M_Music_Fight_3,
          &M_Music_Fight_4, &M_Music_Fight_5}) {
        wrapper->Stop(kDestroyFade);
    }
    // The exploration tracks keep their own 2 s fade, and this call also clears the started flag.
    StopExploMusic();
    // Stopped directly and not through StopMusicPreparationFight, whose fade is 3 s instead of the
    // 1 s used here.
    M_Music_Preparation_Fight_1.Stop(kDestroyFade);
    M_Music_Preparation_Fight_2.Stop(kDestroyFade);
    FmodConfig::StopBattleMusic(kDestroyFade);
    AssetLibrary<SoundLibrary>::OnDestroy();
}

} // namespace Brasswick::Sound
