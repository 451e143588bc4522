/*
 * Wakes a mission's sound registry over a recording audio backend, asks it for ambience, music and
 * snapshots, and checks which events start, how their volumes move and when their stops land. Most
 * tests load the mission scene through Wake, let simulated time pass with Seconds, and read the
 * outcome from wrapper states or from the backend's call log. The shuffled fight list and the
 * rotation indices are static and outlive a registry, so they are reset around each test, and some
 * tests load the scene twice to see them carried over. The last test builds its own application
 * over a tiny catalogue in which most sounds are unknown.
 */
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "entities/StoryLibrary.h"
#include "framework/Utils/RecordingRandom.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "tasks/mission/SoundLibrary.h"
#include "hub/Mission.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/RoomData.h"
#include "vfx/VFXLumivellSnapshotHold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace SoundTests {
namespace {

namespace Engine = Brasswick::Engine;
using Brasswick::Sound::FmodConfig;
using Brasswick::Sound::FmodEventInstance;
using Brasswick::Sound::SoundLibrary;
using Cindral::Dungeon::Exploration::RoomData;
using Cindral::Hub::Mission;
using Engine::AudioCall;
using Engine::LogType;
using Engine::PlaybackState;
using TILESET = SoundLibrary::TILESET;
using Wrapper = FmodEventInstance SoundLibrary::*;

// Kept in sorted order ('0' sorts before '_', so Fight01 comes first). One test compares it with a
// sorted copy of the shuffled list and another replays the shuffle from it, so moving an entry
// breaks both.
const std::vector<std::string> kFightPaths{"event:/Music/M_Music_Fight01", "event:/Music/M_Music_Fight_2",
                                           "event:/Music/M_Music_Fight_3", "event:/Music/M_Music_Fight_4",
                                           "event:/Music/M_Music_Fight_5"};

// The shipped content and sound catalogue, with the mission scene of the registry (a main
// camera, the story registry and the sound registry). Frames are 1/30 s.
class SoundLibraryTest : public ::testing::Test {
protected:
    // Seconds turns durations into ticks with this number, so it has to agree with the time the
    // application advances per tick.
    static constexpr int kFramesPerSecond = 30;

    // Component types have to be registered before a scene that uses them is loaded. A fatal
    // failure here makes the test framework skip the test body.
    void SetUp() override
    {
        // Without this reset, the tracks played by an earlier test in the same process would
        // decide where the rotations of this one begin.
        SoundLibrary::ResetRotationsForTests();
        ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    }
    // Runs while the application member still exists, because the framework calls it before the
    // fixture is destroyed.
    void TearDown() override { SoundLibrary::ResetRotationsForTests(); }

    // Loads the mission scene, lets one frame pass and returns the registry published by then.
    // Tests call it again after unloading the scene to get the registry of a following mission.
    SoundLibrary& Wake()
    {
        Engine::Scene* scene = app.Scenes().LoadScene("TestSoundLibrary");
        // Only an EXPECT, since the fatal ASSERT macros return without a value and cannot be used
        // in a function that returns a reference.
        EXPECT_NE(scene, nullptr);
        app.Tick();
        SoundLibrary* library = SoundLibrary::Instance();
        // The exception ends the test as failed; otherwise the next line would dereference null.
        if (!library) throw std::runtime_error("no sound registry woke");
        return *library;
    }
    // The cast is to a reference, so a backend of another type throws std::bad_cast instead of
    // giving a null pointer.
    Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend());
    }
    void Seconds(float seconds)
    {
        // Adding a half before the cast rounds to the nearest frame: 1.6 s gives 48.5, cut to 48
        // ticks. A product that lands just under a whole number therefore does not lose a frame.
        const int frames = static_cast<int>(seconds * kFramesPerSecond + 0.5f);
        for (int i = 0; i < frames; ++i) app.Tick();
    }
    // Every fading stop that landed since `since`, as "path seconds" (a fade ends in a stop
    // that lets the event fade out, so when it lands gives the fade).
    std::vector<std::string> FadedStops(double since)
    {
        std::vector<std::string> stops;
        for (const AudioCall& call : Recorder().Calls()) {
            // Immediate stops are recorded under another kind and do not appear in the result, so
            // a test that expects a fade fails if the sound is cut off.
            if (call.kind != AudioCall::Kind::StopFadeOut || call.time < since) continue;
            char fade[16];
            // One decimal absorbs the frame grid: a 2 s fade whose stop lands a frame late, after
            // 2.033 s, still reads 2.0.
            std::snprintf(fade, sizeof fade, "%.1f", call.time - since);
            stops.push_back(call.path + " " + fade);
        }
        return stops;
    }
    // A wrapper whose volume is still ramping down counts as sounding, because its stop is sent at
    // the end of the ramp. STARTING is included so that a test can ask right after a start.
    static bool Sounding(const FmodEventInstance& wrapper)
    {
        const PlaybackState state = wrapper.GetPlaybackState();
        return state == PlaybackState::PLAYING || state == PlaybackState::STARTING;
    }

    // Members are built in this order and destroyed in reverse, so the content and the log capture
    // exist before the application starts and until it has shut down.
    GameContent content;
    LogCapture log;
    Engine::Application app{SceneTests::ContentDir()};
};

TEST_F(SoundLibraryTest, WakeMakesEveryWrapperWithItsExactPath)
{
    EXPECT_EQ(SoundLibrary::Instance(), nullptr) << "none before its scene";
    SoundLibrary& library = Wake();
    // Pointers to members let one loop check the wrappers of whichever registry Wake returned.
    const std::pair<Wrapper, const char*> cases[] = {
        {&SoundLibrary::ambMorkhal, "event:/Ambiance/M_Amb_Morkhal"},
        {&SoundLibrary::ambdeBase, "event:/Ambiance/M_Amb_deBase"},
        {&SoundLibrary::ambQuthran, "event:/Ambiance/M_Amb_Quthran"},
        {&SoundLibrary::ambAshbarad, "event:/Ambiance/M_Amb_Ashbarad"},
        {&SoundLibrary::ambTirzhel, "event:/Ambiance/M_Amb_Tirzhel"},
        {&SoundLibrary::ambSchismar, "event:/Ambiance/M_Amb_SFX_SCHISMARarenes_LOOP"},
        {&SoundLibrary::ambVelkhorAvecOrrivax, "event:/Ambiance/M_Amb_Velkhor_avec_Orrivax"},
        {&SoundLibrary::ambVelkhorSansOrrivax, "event:/Ambiance/M_Amb_Velkhor_sans_Orrivax"},
        {&SoundLibrary::ambOrrivaxLiftFalling, "event:/Ambiance/M_Amb_ORRIVAX_Ascenceur_Loop"},
        {&SoundLibrary::ambdlcSchismarX1, "event:/Ambiance/M_Amb_SFX_PremiereAreneDLC_Loop"},
        {&SoundLibrary::ambdlcSchismarX2, "event:/Ambiance/M_Amb_SFX_BIBLIOTHEQUE_Loop"},
        {&SoundLibrary::ambdlcSchismarX3, "event:/Ambiance/M_Amb_GrosMoteursDLC_Loop"},
        {&SoundLibrary::ambdlcSchismarX4, "event:/Ambiance/M_Amb_SFX_SCHISMARarenes_LOOP"},
        {&SoundLibrary::ambdlcSchismarX5, "event:/Ambiance/M_Amb_SFX_SCHISMARarenes_LOOP"},
        {&SoundLibrary::sfxChangeAwakeningLevel, "event:/Ambiance/M_Amb_RoomMechanism"},
        {&SoundLibrary::M_Amb_EnterLumivell, "event:/Ambiance/M_Amb_EnterLumivell"},
        {&SoundLibrary::lumivellSnapshot, "snapshot:/Lumivell"},
        {&SoundLibrary::M_Music_Boss_01_03, "event:/Music/M_Music_Fight_Boss_01et03"},
        {&SoundLibrary::M_Music_Boss_02_04_06, "event:/Music/M_Music_Fight_Boss_02et04et06"},
        {&SoundLibrary::M_Music_Explo_1, "event:/Music/M_Music_Explo"},
        {&SoundLibrary::M_Music_Explo_2, "event:/Music/M_Music_Explo_2"},
        {&SoundLibrary::M_Music_Explo_3, "event:/Music/M_Music_Explo_3"},
        {&SoundLibrary::M_Music_Explo_4, "event:/Music/M_Music_Explo_4"},
        {&SoundLibrary::M_Music_Preparation_Fight_1, "event:/Music/M_Music_Preparation_Fight"},
        {&SoundLibrary::M_Music_Preparation_Fight_2, "event:/Music/M_Music_Preparation_Fight"},
    };
    for (const auto& [wrapper, path] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ((library.*wrapper).GetEventPath(), path);
        // Checked apart from the path, because a wrapper can exist for an event that the catalogue
        // does not know; the bad-input test has such wrappers.
        EXPECT_TRUE((library.*wrapper).IsValid());
    }
    // Instances of one path are still their own events.
    library.ambdlcSchismarX4.Start(0.0f);
    // ambSchismar, X4 and X5 carry the same path, so starting X4 would show on the other two if
    // wrappers shared an instance by path.
    EXPECT_FALSE(Sounding(library.ambdlcSchismarX5));
    EXPECT_FALSE(Sounding(library.ambSchismar));

    // The fight tracks are the shuffled list's entries 0 to 4: the five paths in some order.
    std::vector<std::string> shuffled = SoundLibrary::fightMusics;
    // Sorts a copy. The static list has to keep its shuffled order, since the wrappers are
    // compared with it entry by entry below.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, kFightPaths);
    const FmodEventInstance* fights[] = {&library.M_Music_Fight_1, &library.M_Music_Fight_2, &library.M_Music_Fight_3,
                                         &library.M_Music_Fight_4, &library.M_Music_Fight_5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fights[i]->GetEventPath(), SoundLibrary::fightMusics[i]) << i;
        EXPECT_TRUE(fights[i]->IsValid()) << i;
    }
    EXPECT_EQ(library.Bus_Sfx_Master_Reverb.GetEventPath(), "Bus:/SFX_MASTER/SFX_Fight_Reverb");
    EXPECT_TRUE(library.Bus_Sfx_Master_Reverb.IsValid());

    ASSERT_NE(Engine::Camera::Main(), nullptr);
    EXPECT_EQ(SoundLibrary::attached.Get(), Engine::Camera::Main()->GetGameObject());
    EXPECT_EQ(library.currentAmbiance, nullptr);
    EXPECT_FALSE(library.exploMusicStarted);
    EXPECT_EQ(log.Count(LogType::Warning), 0);

    // Without a main camera there is nothing to attach to.
    Engine::GameObject::DestroyImmediate(Engine::Camera::Main()->GetGameObject());
    // Read before another registry wakes, so the null comes from the handle noticing the
    // destruction and not from a new wake setting it.
    EXPECT_EQ(SoundLibrary::attached.Get(), nullptr) << "never dangles";
    // This second registry wakes in the same scene while the first is still alive, which shows
    // both that a later wake replaces the published instance and that waking without a camera
    // leaves the attachment empty.
    app.Scenes().GetActiveScene()->CreateGameObject("Second")->AddComponent<SoundLibrary>();
    app.Tick();
    ASSERT_NE(SoundLibrary::Instance(), &library) << "the last one woken is published";
    EXPECT_EQ(SoundLibrary::attached.Get(), nullptr);
}

// Wakes a registry under a seeded random source, repeats the shuffle by hand from the same seed,
// then loads the scene again to see that the list is left alone.
TEST_F(SoundLibraryTest, TheFightListIsShuffledOncePerProcessWithFiveDraws)
{
    using Brasswick::Utils::Testing::ScopedRandom;
    std::vector<std::string> first;
    {
        // The block limits this source to the first wake, so the replay below can install its own
        // with the same seed and receive the same numbers.
        ScopedRandom random(77u);
        Wake();
        // The count covers everything done during the wake, so an extra draw by any component of
        // the scene would also fail here.
        EXPECT_EQ(random.Draws(), 5);
        first = SoundLibrary::fightMusics;
    }
    std::vector<std::string> expected = kFightPaths;
    {
        // The same five draws, made by hand over the same seed.
        ScopedRandom replay(77u);
        // Position i is swapped with one drawn from i to 4; the bound 5 is exclusive, as index 5
        // lies past the end. The last step can draw only 4 and swaps the entry with itself, but it
        // still uses the fifth draw.
        for (int i = 0; i < 5; ++i) std::swap(expected[i], expected[Engine::Random::Range(i, 5)]);
    }
    EXPECT_EQ(first, expected);

    // A registry of the next mission draws nothing and keeps the order.
    ScopedRandom random(5u);
    // The unload is asynchronous, and the tick after it lets the old registry go before the same
    // scene is loaded again.
    app.Scenes().UnloadSceneAsync("TestSoundLibrary");
    app.Tick();
    SoundLibrary& next = Wake();
    // The source was installed before the second wake, so a repeated shuffle would show up as
    // draws even if it happened to produce the same order.
    EXPECT_EQ(random.Draws(), 0);
    EXPECT_EQ(SoundLibrary::fightMusics, first);
    EXPECT_EQ(next.M_Music_Fight_1.GetEventPath(), first[0]);
}

// Walks a table of requests on one registry and follows each ambience through its fade-in while
// the one before it fades out.
TEST_F(SoundLibraryTest, AmbienceByTilesetAndMissionAndThePreviousOneFadesOutOver3s)
{
    SoundLibrary& library = Wake();
    struct Case {
        TILESET tileset;
        bool hasOrrivax;
        const char* mission;
        Wrapper expected;
    };
    // Rows run in order, so the ambience of one row is the previous one of the next. Neighbours
    // with the same result, such as the two STARHOLD rows or TEST followed by 42, cover a repeated
    // request. 42 lies outside the named values and gets the base ambience. The Orrivax flag
    // decides between two loops for VELKHOR and is ignored for QUTHRAN.
    const Case cases[] = {
        {TILESET::SETHNAR, false, nullptr, &SoundLibrary::ambdeBase},
        {TILESET::MORKHAL, false, nullptr, &SoundLibrary::ambMorkhal},
        {TILESET::TIRZHEL, false, nullptr, &SoundLibrary::ambTirzhel},
        {TILESET::QUTHRAN, true, nullptr, &SoundLibrary::ambQuthran},
        {TILESET::ASHBARAD, false, nullptr, &SoundLibrary::ambAshbarad},
        {TILESET::VELKHOR, true, nullptr, &SoundLibrary::ambVelkhorAvecOrrivax},
        {TILESET::VELKHOR, false, nullptr, &SoundLibrary::ambVelkhorSansOrrivax},
        {TILESET::STARHOLD, false, nullptr, &SoundLibrary::ambSchismar},
        {TILESET::STARHOLD, false, "Mission_Sethnar_01", &SoundLibrary::ambSchismar},
        {TILESET::TEST, false, nullptr, &SoundLibrary::ambdeBase},
        {static_cast<TILESET>(42), false, nullptr, &SoundLibrary::ambdeBase},
        // The missions of the second content pack win over any tileset.
        {TILESET::STARHOLD, false, "Mission_Schismar_X1", &SoundLibrary::ambdlcSchismarX1},
        {TILESET::SETHNAR, false, "Mission_Schismar_X2", &SoundLibrary::ambdlcSchismarX2},
        {TILESET::VELKHOR, true, "Mission_Schismar_X3", &SoundLibrary::ambdlcSchismarX3},
        {TILESET::STARHOLD, false, "Mission_Schismar_X4", &SoundLibrary::ambdlcSchismarX4},
        {TILESET::MORKHAL, false, "Mission_Schismar_X5", &SoundLibrary::ambdlcSchismarX5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.tileset)) + (c.mission ? c.mission : ""));
        const std::shared_ptr<Mission> mission = c.mission ? content.Named<Mission>(c.mission) : nullptr;
        // Makes sure a named mission was really found. With a null mission the tileset would
        // decide, and the X2 row, for instance, would get the base ambience for a reason unrelated
        // to the rule under test.
        ASSERT_EQ(c.mission != nullptr, mission != nullptr);
        // Has to be read before the call, which replaces the recorded ambience.
        FmodEventInstance* previous = library.currentAmbiance;
        library.StartAmbiance(c.tileset, 1.0f, c.hasOrrivax, mission.get());
        FmodEventInstance& chosen = library.*c.expected;
        EXPECT_EQ(library.currentAmbiance, &chosen);
        EXPECT_TRUE(Sounding(chosen));
        // Holds for a repeated request too: the same wrapper goes back to 0 and fades in again.
        EXPECT_EQ(chosen.Volume(), 0.0f) << "fades in";
        // 1.5 s is past the 1 s fade-in but only halfway through the 3 s fade-out, so both can be
        // seen at once. The further 1.6 s makes 3.1 s, just past the end of the fade-out.
        Seconds(1.5f);
        EXPECT_EQ(chosen.Volume(), 1.0f);
        if (previous && previous != &chosen) {
            EXPECT_TRUE(Sounding(*previous)) << "still fading out";
            EXPECT_GT(previous->Volume(), 0.0f);
            Seconds(1.6f);
            EXPECT_FALSE(Sounding(*previous)) << "stopped after 3 s";
        } else {
            // Waits as long as the other branch. If a repeated request also faded out its own
            // wrapper as the previous one, that stop would have landed by now and the check below
            // would fail.
            Seconds(1.6f);
        }
        EXPECT_TRUE(Sounding(chosen));
    }
}

TEST_F(SoundLibraryTest, StopAmbianceKeepsTheCurrentOneAndTheLiftFallsWith2sFades)
{
    SoundLibrary& library = Wake();
    library.StopAmbiance(1.0f);  // nothing chosen yet: only the lift, which is silent
    EXPECT_EQ(library.currentAmbiance, nullptr);

    // A fade of 0 brings the ambience to full volume at once, so the only ramps measured below are
    // those begun by the lift.
    library.StartAmbiance(TILESET::MORKHAL, 0.0f, false, nullptr);
    Recorder().Clear();
    // Fades are measured from this moment on the unscaled clock, and FadedStops subtracts it from
    // the recorded call times.
    double since = Engine::Time::UnscaledTime();
    library.StartOrrivaxLiftFalling();
    // The lift loop fades the ambience out without taking its place as the current one.
    EXPECT_EQ(library.currentAmbiance, &library.ambMorkhal);
    EXPECT_TRUE(Sounding(library.ambOrrivaxLiftFalling));
    EXPECT_EQ(library.ambOrrivaxLiftFalling.Volume(), 0.0f);
    Seconds(2.5f);
    EXPECT_EQ(library.ambOrrivaxLiftFalling.Volume(), 1.0f) << "faded in over 2 s";
    EXPECT_EQ(FadedStops(since), (std::vector<std::string>{"event:/Ambiance/M_Amb_Morkhal 2.0"}));

    library.StartAmbiance(TILESET::TIRZHEL, 0.0f, false, nullptr);
    // Outlasts the 3 s fade-out given to a previous ambience, so no stop from this change can land
    // after the next starting point and mix into the list.
    Seconds(3.5f);
    since = Engine::Time::UnscaledTime();
    library.StopAmbiance(1.0f);
    Seconds(1.5f);
    // Two stops are expected because StartAmbiance left the lift loop running. StopAmbiance fades
    // the current ambience first and then the lift, both over the length it was given.
    EXPECT_EQ(FadedStops(since), (std::vector<std::string>{"event:/Ambiance/M_Amb_Tirzhel 1.0",
                                                           "event:/Ambiance/M_Amb_ORRIVAX_Ascenceur_Loop 1.0"}));
    EXPECT_EQ(library.currentAmbiance, &library.ambTirzhel) << "stays recorded";
    EXPECT_FALSE(Sounding(library.ambTirzhel));
    EXPECT_FALSE(Sounding(library.ambOrrivaxLiftFalling));
}

// Each pass starts the music twice, checks that a single track sounds, then stops it and waits
// until the fades are over.
TEST_F(SoundLibraryTest, ExplorationTracksRotateOneAtATimeWithoutAFade)
{
    SoundLibrary& library = Wake();
    const FmodEventInstance* tracks[] = {&library.M_Music_Explo_1, &library.M_Music_Explo_2, &library.M_Music_Explo_3,
                                         &library.M_Music_Explo_4};
    // Five missions' worth: the fifth start wraps from the last track to the first.
    for (int expected : {0, 1, 2, 3, 0}) {
        SCOPED_TRACE(expected);
        // Empties the log so that the starts counted below belong to this pass alone.
        Recorder().Clear();
        library.StartExploMusic();
        // Asking again while a track plays has no effect. If it advanced the rotation, a second
        // track would start and the next pass would skip one.
        library.StartExploMusic();
        EXPECT_TRUE(library.exploMusicStarted);
        int starts = 0;
        for (const AudioCall& call : Recorder().Calls()) starts += call.kind == AudioCall::Kind::Start;
        EXPECT_EQ(starts, 1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Sounding(*tracks[i]), i == expected) << i;
        EXPECT_EQ(tracks[expected]->Volume(), 1.0f) << "no fade";

        const double since = Engine::Time::UnscaledTime();
        library.StopExploMusic();
        EXPECT_FALSE(library.exploMusicStarted);
        // Longer than the 2 s fade, so every track is silent before the next pass checks that
        // exactly one sounds.
        Seconds(2.5f);
        // The stop is applied to all four wrappers and not just to the sounding one, so four stops
        // land, in track order.
        EXPECT_EQ(FadedStops(since),
                  (std::vector<std::string>{"event:/Music/M_Music_Explo 2.0", "event:/Music/M_Music_Explo_2 2.0",
                                            "event:/Music/M_Music_Explo_3 2.0", "event:/Music/M_Music_Explo_4 2.0"}));
    }
}

TEST_F(SoundLibraryTest, BattleMusicByRoomAndTheFightRotation)
{
    SoundLibrary& library = Wake();
    const std::shared_ptr<RoomData> ordinary = content.Named<RoomData>("Sethnar_Fight_01");
    ASSERT_NE(ordinary, nullptr);
    struct Case {
        const char* room;
        bool enableLord;
        Wrapper expected;
    };
    // The rows with enableLord set cover three situations: a lord room, an ordinary fight room
    // that gets boss music because of the flag, and Velkhor_Boss, where the room's own track wins
    // over the lord's.
    const Case bosses[] = {
        {"Tutorial_LastFight", false, &SoundLibrary::M_Music_Boss_01_03},
        {"Sethnar_Boss", false, &SoundLibrary::M_Music_Boss_01_03},
        {"Morkhal_Boss", false, &SoundLibrary::M_Music_Boss_02_04_06},
        {"Tirzhel_Boss", false, &SoundLibrary::M_Music_Boss_01_03},
        {"Quthran_Boss", false, &SoundLibrary::M_Music_Boss_02_04_06},
        {"Ashbarad_Boss", false, &SoundLibrary::M_Music_Boss_02_04_06},
        {"Velkhor_Boss", true, &SoundLibrary::M_Music_Boss_02_04_06},
        {"Orrivax_Boss", false, &SoundLibrary::M_Music_Boss_02_04_06},
        {"Kyrathi_Boss", false, &SoundLibrary::M_Music_Boss_01_03},
        {"Sethnar_Lord_01", true, &SoundLibrary::M_Music_Boss_01_03},
        {"Sethnar_Fight_02", true, &SoundLibrary::M_Music_Boss_01_03},
    };
    for (const Case& c : bosses) {
        SCOPED_TRACE(c.room);
        const std::shared_ptr<RoomData> room = content.Named<RoomData>(c.room);
        ASSERT_NE(room, nullptr);
        for (int difficulty : {0, 1, 3}) {
            // Compares addresses, so the result must be that very wrapper of this registry. Three
            // difficulties give the same one, which shows that difficulty plays no part for these
            // rooms.
            EXPECT_EQ(&library.GetBattleMusic(room.get(), c.enableLord, difficulty), &(library.*c.expected));
        }
        // The room has been asked for three times by now, and the index has still not moved from
        // 0.
        EXPECT_EQ(SoundLibrary::preparationMusicFightBattleIndex, 0) << "a boss does not advance the rotation";
    }
    // A room of the same name that is not the story's own asset is an ordinary fight.
    RoomData lookalike;
    lookalike.name = "Sethnar_Boss";
    // The choice goes by the identity of the asset and not by its name. This call also uses slot 0
    // of the rotation, which is why the loop below counts from 1.
    EXPECT_EQ(&library.GetBattleMusic(&lookalike, false, 0), &library.M_Music_Fight_1);

    // Six ordinary fights (a null room is one too), with bosses between them.
    const FmodEventInstance* fights[] = {&library.M_Music_Fight_1, &library.M_Music_Fight_2, &library.M_Music_Fight_3,
                                         &library.M_Music_Fight_4, &library.M_Music_Fight_5};
    // Begins with the track that the lookalike room received, the first of the six fights.
    std::vector<std::string> played{library.M_Music_Fight_1.GetEventPath()};
    const RoomData* boss = content.Named<RoomData>("Morkhal_Boss").get();
    // Five more calls take slots 1, 2, 3, 4 and then 0 again. Fight 3 passes no room, and the boss
    // asked for after each fight must leave the slot where it is.
    for (int fight = 1; fight < 6; ++fight) {
        const RoomData* room = fight == 3 ? nullptr : ordinary.get();
        played.push_back(library.GetBattleMusic(room, false, fight).GetEventPath());
        EXPECT_EQ(&library.GetBattleMusic(boss, false, fight), &library.M_Music_Boss_02_04_06);
    }
    // Refers to the static list and not to a registry member, so it can still be read after the
    // scene is unloaded below.
    const std::vector<std::string>& shuffled = SoundLibrary::fightMusics;
    EXPECT_EQ(played, (std::vector<std::string>{shuffled[0], shuffled[1], shuffled[2], shuffled[3], shuffled[4],
                                                shuffled[0]}));
    EXPECT_EQ(fights[0]->GetEventPath(), shuffled[0]);

    // The rotation goes on in the next mission's registry.
    app.Scenes().UnloadSceneAsync("TestSoundLibrary");
    app.Tick();
    EXPECT_EQ(SoundLibrary::Instance(), nullptr);
    SoundLibrary& next = Wake();
    // Six fights used slots 0 to 4 and then 0, so the next one is slot 1. A rotation restarted
    // with the registry would give M_Music_Fight_1 here.
    EXPECT_EQ(&next.GetBattleMusic(ordinary.get(), false, 0), &next.M_Music_Fight_2);
    EXPECT_EQ(next.M_Music_Fight_2.GetEventPath(), shuffled[1]);
}

// Two wrappers of one path take turns, so one can fade in while the other may still be fading out.
TEST_F(SoundLibraryTest, PreparationMusicAlternatesWith10sFadesAndStopsBothWith3s)
{
    SoundLibrary& library = Wake();
    FmodEventInstance* instances[] = {&library.M_Music_Preparation_Fight_1, &library.M_Music_Preparation_Fight_2};
    for (int expected : {0, 1, 0}) {
        SCOPED_TRACE(expected);
        // On the first pass nothing has been started yet, so this also covers stopping silent
        // wrappers.
        library.StopMusicPreparationFight();
        // Outlasts the 3 s fade-out, so the instance of the pass before is silent when it is
        // checked below.
        Seconds(3.5f);
        library.StartMusicPreparationFight();
        FmodEventInstance& started = *instances[expected];
        EXPECT_TRUE(Sounding(started));
        EXPECT_FALSE(Sounding(*instances[1 - expected]));
        // Halfway through the 10 s fade-in the volume must lie strictly between 0 and 1; the
        // further 5.1 s makes 10.1 s, just past its end.
        Seconds(5.0f);
        EXPECT_GT(started.Volume(), 0.0f);
        EXPECT_LT(started.Volume(), 1.0f);
        Seconds(5.1f);
        EXPECT_EQ(started.Volume(), 1.0f);
    }
    // The registry of the next mission goes on with the other instance.
    EXPECT_EQ(SoundLibrary::preparationMusicFightIndex, 1);

    library.StartMusicPreparationFight();
    const double since = Engine::Time::UnscaledTime();
    library.StopMusicPreparationFight();
    Seconds(3.5f);
    // Both wrappers play the same path, so the entries look alike; it is their number that shows
    // both were stopped.
    EXPECT_EQ(FadedStops(since), (std::vector<std::string>{"event:/Music/M_Music_Preparation_Fight 3.0",
                                                           "event:/Music/M_Music_Preparation_Fight 3.0"}));
    EXPECT_FALSE(Sounding(*instances[0]));
    EXPECT_FALSE(Sounding(*instances[1]));
}

// Exposes the registry's destruction step, so its stops can be watched while the wrappers live.
class WatchedSoundLibrary : public SoundLibrary {
public:
    // Calling the step directly leaves the object and its wrappers alive, so the fades it begins
    // can run to their end and be recorded.
    void RunOnDestroy() { OnDestroy(); }
};

// Runs the destruction step twice over: first by hand on a second registry, where order and fade
// lengths can be seen, then through a real unload, where the wrappers vanish with their registry.
TEST_F(SoundLibraryTest, DestructionStopsItsSoundsInOrderAndLeavesNoneBehind)
{
    Engine::GameObject* config = app.Scenes().CreateScene("Config")->CreateGameObject("Config");
    config->AddComponent<FmodConfig>();
    // The config has to survive the loading and unloading of the mission scene, because it holds
    // the battle music that the registry stops.
    app.Scenes().DontDestroyOnLoad(config);
    SoundLibrary& woken = Wake();
    ASSERT_NE(FmodConfig::Instance(), nullptr);

    // The order, watched on a registry whose wrappers outlive the step. Each fade applies its
    // first volume in the order the fades began; fades of one length end in that order too.
    auto* watched = app.Scenes().GetActiveScene()->CreateGameObject("Watched")->AddComponent<WatchedSoundLibrary>();
    app.Tick();
    // Owned by the test and not by a registry, so it outlives both of them and is the one instance
    // left at the end.
    FmodEventInstance battle("event:/Music/M_Music_Fight");
    FmodConfig::StartBattleMusic(battle, 0.0f);
    const double since = Engine::Time::UnscaledTime();
    // The log is not emptied here, so this position marks where the calls made by the destruction
    // step begin.
    const std::size_t callsBefore = Recorder().Calls().size();
    watched->RunOnDestroy();
    // Longer than the longest fade of the step, the 2 s of the exploration tracks.
    Seconds(2.5f);

    // The steps in order, each stop with its fade.
    std::vector<std::pair<std::string, const char*>> steps{
        {"event:/Ambiance/M_Amb_RoomMechanism", "1.0"},       {"event:/Music/M_Music_Fight_Boss_01et03", "1.0"},
        {"event:/Music/M_Music_Fight_Boss_02et04et06", "1.0"}, {"event:/Ambiance/M_Amb_EnterLumivell", "1.0"},
        {"snapshot:/Lumivell", "1.0"}};
    // The fight wrappers carry the shuffled paths, so their stops are expected in the order of the
    // list as shuffled and not in numbered order.
    for (const std::string& path : SoundLibrary::fightMusics) steps.emplace_back(path, "1.0");
    steps.insert(steps.end(), {{"event:/Music/M_Music_Explo", "2.0"},
                               {"event:/Music/M_Music_Explo_2", "2.0"},
                               {"event:/Music/M_Music_Explo_3", "2.0"},
                               {"event:/Music/M_Music_Explo_4", "2.0"},
                               {"event:/Music/M_Music_Preparation_Fight", "1.0"},
                               {"event:/Music/M_Music_Preparation_Fight", "1.0"},
                               {"event:/Music/M_Music_Fight", "1.0"}});
    std::vector<std::string> begun;
    std::vector<std::uint64_t> seen;
    const auto& calls = Recorder().Calls();
    for (std::size_t i = callsBefore; i < calls.size(); ++i) {
        const AudioCall& call = calls[i];
        // Keeps only the first volume call of each instance, which marks when its fade began.
        // Instances are told apart by id because the two preparation wrappers share a path and
        // must both be counted.
        if (call.kind != AudioCall::Kind::Volume ||
            std::find(seen.begin(), seen.end(), call.instance) != seen.end()) {
            continue;
        }
        seen.push_back(call.instance);
        begun.push_back(call.path);
    }
    std::vector<std::string> order;
    for (const auto& [path, fade] : steps) order.push_back(path);
    EXPECT_EQ(begun, order);
    // Turns the order of beginning into the order of landing: the thirteen 1 s fades come first
    // and the four exploration fades last. The sort must be stable, since fades of equal length
    // land in the order they began. Comparing text works because the lengths have the same number
    // of digits.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return std::string(a.second) < b.second; });
    std::vector<std::string> landed;
    for (const auto& [path, fade] : steps) landed.push_back(path + " " + fade);
    EXPECT_EQ(FadedStops(since), landed);
    EXPECT_FALSE(FmodConfig::HasBattleMusic());
    EXPECT_FALSE(Sounding(battle));
    Engine::GameObject::DestroyImmediate(watched->GetGameObject());

    // Destroyed for real, its fades die with the wrappers: the stops land at once, with the
    // audio's own fade-out, so no loop is left playing after the mission.
    SoundLibrary& library = woken;
    // Removing the published registry does not publish the older one again, so the test goes on
    // through the reference it kept.
    ASSERT_EQ(SoundLibrary::Instance(), nullptr) << "the watched one was published and is gone";
    library.StartExploMusic();
    library.M_Music_Boss_01_03.Start(0.0f);
    // Given a fade-in of half a second and unloaded after a single tick, so destruction meets a
    // sound whose volume is still rising.
    library.M_Amb_EnterLumivell.Start(0.5f);
    library.StartMusicPreparationFight();
    app.Tick();
    const std::size_t live = app.Audio().LiveInstances();
    // A wrapper holds its instance even while silent: 25 wrappers from the table in the first
    // test, five fight tracks and the battle track already make 31.
    ASSERT_GT(live, 30u);
    app.Scenes().UnloadSceneAsync("TestSoundLibrary");
    app.Tick();
    // Gives the fade-out done by the audio itself time to finish before the instances are counted.
    Seconds(3.0f);
    EXPECT_EQ(app.Audio().LiveInstances(), 1u) << "only the test's own battle track";
}

// What is tested: the data-net snapshot shared by overlapping holders (the data-net view, a
//   torsion shot, a quick-metal effect), each through its own hold token.
// Actions: three tokens hold one after the other (2 s fade in); release them in another order,
//   the last one by destroying it; a release of a token that never held; the mission's end
//   dropping every hold; a token that held on a registry destroyed since.
// Expected: one start (the first hold), one fading stop (the last release, with its fade); a
//   second release of a token and a release without a hold change nothing; the mission's end
//   stops the snapshot at once and leaves no hold; the old token never lowers the new registry.
TEST_F(SoundLibraryTest, TheDataNetSnapshotStartsOnTheFirstHoldAndStopsOnTheLastRelease)
{
    using Cindral::Dungeon::Effects::VFXLumivellSnapshotHold;
    SoundLibrary& library = Wake();
    // Counts over the whole log, so the test subtracts the number taken before the first hold.
    const auto starts = [&] {
        int count = 0;
        for (const AudioCall& call : Recorder().Calls()) {
            if (call.kind == AudioCall::Kind::Start && call.path == "snapshot:/Lumivell") ++count;
        }
        return count;
    };
    const int startsBefore = starts();
    VFXLumivellSnapshotHold vision;
    VFXLumivellSnapshotHold torsion;
    // Kept on the heap so that it can be destroyed in the middle of the test while the other
    // tokens live on.
    auto metal = std::make_unique<VFXLumivellSnapshotHold>();
    VFXLumivellSnapshotHold idle;
    vision.Hold(2.0f, 2.0f);
    torsion.Hold(2.0f, 2.0f);
    // A token counts once however often it holds: four calls from three tokens give a count of 3.
    torsion.Hold(2.0f, 2.0f);
    metal->Hold(2.0f, 2.0f);
    EXPECT_EQ(library.GetLumivellSnapshotHolds(), 3);
    app.Tick();
    EXPECT_EQ(starts() - startsBefore, 1);
    EXPECT_TRUE(Sounding(library.lumivellSnapshot));

    const double since = Engine::Time::UnscaledTime();
    // Of these four releases two count. Starting from 3 holds, vision and torsion bring the count
    // to 1; if the repeated release or the idle token counted as well, the snapshot would stop
    // while metal still holds it.
    vision.Release(2.0f);
    vision.Release(2.0f);
    idle.Release(2.0f);
    torsion.Release(2.0f);
    // Longer than the 2 s release fade, so a stop begun too early would already have landed and be
    // seen here.
    Seconds(2.5f);
    EXPECT_TRUE(Sounding(library.lumivellSnapshot)) << "the quick metal still holds it";
    EXPECT_EQ(library.GetLumivellSnapshotHolds(), 1);
    const double lastSince = Engine::Time::UnscaledTime();
    // Destruction is given no fade, so the 2.0 s in the expected stop has to come from what the
    // token was told when it held.
    metal.reset();
    Seconds(2.5f);
    EXPECT_FALSE(Sounding(library.lumivellSnapshot));
    // Measured from before the first release, so it covers both waits; the next check, measured
    // from the last release, shows that the single stop belongs to that one.
    EXPECT_EQ(FadedStops(since).size(), 1u) << "no stop before the last release";
    EXPECT_EQ(FadedStops(lastSince), std::vector<std::string>{"snapshot:/Lumivell 2.0"});
    EXPECT_EQ(library.GetLumivellSnapshotHolds(), 0);

    // The mission's end drops every hold; the tokens' later releases then lower nothing.
    VFXLumivellSnapshotHold late;
    late.Hold(0.0f, 0.5f);
    // The token is not told about this and still believes that it holds. With a fade of 0 the
    // snapshot is silent without a tick in between.
    library.ReleaseAllLumivellSnapshot(0.0f);
    EXPECT_EQ(library.GetLumivellSnapshotHolds(), 0);
    EXPECT_FALSE(Sounding(library.lumivellSnapshot));
    late.Release(0.5f);
    // The late release finds a count of 0 and must leave it there; a count below zero would make
    // the next hold look like something other than the first.
    EXPECT_EQ(library.GetLumivellSnapshotHolds(), 0);

    // A token that held on a registry gone since does not touch the one woken after it.
    VFXLumivellSnapshotHold stale;
    stale.Hold(0.0f, 0.0f);
    app.Scenes().UnloadSceneAsync("TestSoundLibrary");
    app.Tick();
    SoundLibrary& next = Wake();
    VFXLumivellSnapshotHold fresh;
    fresh.Hold(0.0f, 0.0f);
    // The fresh token has raised the new registry's count to 1. If the stale release reached that
    // registry, the count would drop to 0 and the snapshot would stop under a live holder.
    stale.Release(0.0f);
    EXPECT_EQ(next.GetLumivellSnapshotHolds(), 1);
}

// Does without the fixture, because the application has to run over a content folder made for this
// test.
TEST(SoundLibraryBadInput, UnknownSoundsStaySilentWithOneWarningNamingThem)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "audio");
    std::filesystem::copy_file(SceneTests::ContentDir() / "audio" / "tone_loop.wav", folder.Path() / "audio" / "tone_loop.wav");
    // A catalogue that knows one ambience and one fight track, and no reverb bus.
    std::ofstream(folder.Path() / "audio" / "events.json")
        << R"({ "buses": ["Bus:/"], "events": [
             { "path": "event:/Ambiance/M_Amb_deBase", "files": ["audio/tone_loop.wav"], "loop": true },
             { "path": "event:/Music/M_Music_Fight_3", "files": ["audio/tone_loop.wav"], "loop": true } ] })";
    // There is no fixture to do this here, so the static list and indices are reset by hand before
    // the registry wakes and again at the end.
    SoundLibrary::ResetRotationsForTests();
    LogCapture log;
    {
        // Lives in an inner block so that it is gone before the closing reset and before the
        // temporary folder is removed.
        Engine::Application app{folder.Path()};
        ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
        // The folder holds no scene to load, so the registry is added to an object created by
        // hand.
        SoundLibrary* library =
            app.Scenes().CreateScene("Mission")->CreateGameObject("Sounds")->AddComponent<SoundLibrary>();
        app.Tick();
        ASSERT_EQ(SoundLibrary::Instance(), library);

        // Many wrappers lack their event, yet one warning covers them together. It is an ASSERT
        // because the search below needs a message to look into.
        ASSERT_EQ(log.Count(LogType::Warning), 1);
        std::string warning;
        for (const LogCapture::Entry& entry : log.entries) {
            if (entry.type == LogType::Warning) warning = entry.message;
        }
        EXPECT_NE(warning.find("[SoundLibrary]"), std::string::npos) << warning;
        // One path of each sort is looked up: an ambience, a boss track, a snapshot and a bus.
        for (const char* path : {"event:/Ambiance/M_Amb_Morkhal", "event:/Music/M_Music_Fight_Boss_01et03",
                                 "snapshot:/Lumivell", "Bus:/SFX_MASTER/SFX_Fight_Reverb"}) {
            EXPECT_NE(warning.find(path), std::string::npos) << path;
        }
        EXPECT_EQ(warning.find("M_Amb_deBase"), std::string::npos);
        EXPECT_EQ(warning.find("M_Music_Fight_3"), std::string::npos);
        // A path shared by several wrappers is named once.
        EXPECT_EQ(warning.find("SCHISMARarenes"), warning.rfind("SCHISMARarenes"));

        // Every operation still works on what exists and quietly skips the rest.
        EXPECT_TRUE(library->ambdeBase.IsValid());
        EXPECT_FALSE(library->ambMorkhal.IsValid());
        library->StartAmbiance(TILESET::MORKHAL, 1.0f, false, nullptr);
        library->StartOrrivaxLiftFalling();
        library->StartExploMusic();
        library->StartMusicPreparationFight();
        // Five ordinary fights go once round the rotation, so the one known fight track is reached
        // exactly once wherever the shuffle has put it.
        for (int i = 0; i < 5; ++i) library->GetBattleMusic(nullptr, false, 0).Start(0.0f);
        library->Bus_Sfx_Master_Reverb.SetVolume(0.5f, 1.0f);
        app.Tick();
        // The two are the known ambience and the known fight track. The ambience has an instance
        // without having been started, since Morkhal was asked for and its missing loop is not
        // replaced by the base one.
        EXPECT_EQ(app.Audio().LiveInstances(), 2u);
        int starts = 0;
        for (const AudioCall& call : dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend()).Calls()) {
            if (call.kind == AudioCall::Kind::Start) {
                ++starts;
                EXPECT_EQ(call.path, "event:/Music/M_Music_Fight_3");
            }
        }
        EXPECT_EQ(starts, 1);
        // Still the single warning from waking: the operations on missing sounds above added none.
        EXPECT_EQ(log.Count(LogType::Warning), 1);
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
    SoundLibrary::ResetRotationsForTests();
}

} // namespace
} // namespace SoundTests
