/*
 * Tests the wrapper around one sound event: its fades, its cached parameters, following an owner's
 * position, and its clean-up. A wrapper sends its calls to a recording backend, so the tests can
 * check both the state it reports and the calls that reached the audio. Fades and parameter tweens
 * advance with the frames, at 30 a second, which is why the frame counts sit just before or after
 * a tween's end. A wrapper whose event is unknown stays inert: it accepts every call and sends
 * nothing. Wrappers and their owners may be destroyed in either order.
 */
#include "SoundTestSupport.h"

#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodParameterInstance.h"
#include "platform/tweens/Easing.h"
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <limits>
#include <fstream>
#include <memory>
#include <optional>

namespace SoundTests {
// Named rather than anonymous: the test files of a batch are compiled as one.
namespace FmodEventInstanceTestFile {

using Brasswick::Sound::FmodEventInstance;
using Brasswick::Sound::FmodParameterInstance;
using Engine::AudioCall;
using Engine::PlaybackState;

constexpr const char* kMusic = "event:/Music/M_Music_Explo";  // loop, 1.5 s release
constexpr const char* kFight = "event:/Music/M_Music_Fight";  // loop, "Intensity" 0..10
constexpr const char* kLoop3D = "event:/SFX/M_Sfx_Loop_Projectile";

using FmodEventInstanceTest = SoundFixture;

// Every operation of an inert wrapper, with an owner that must not be followed.
void ExpectInert(FmodEventInstance& sound, TestFollowed& owner, Engine::RecordingAudioBackend& recorder,
                 const std::string& what)
{
    // Clears what came before, so the empty record checked below covers exactly these operations,
    // in both their immediate and their tweened forms.
    recorder.Clear();
    sound.Start(0.0f);
    sound.Start(1.0f);
    sound.SetParameter("Intensity", 1.0f, 0.0f);
    sound.SetParameter("Intensity", 1.0f, 1.0f);
    sound.SetPosition({1.0f, 2.0f, 3.0f});
    sound.Stop(1.0f);
    sound.Stop(0.0f);
    EXPECT_TRUE(recorder.Calls().empty()) << what;
    EXPECT_FALSE(sound.IsValid()) << what;
    EXPECT_FALSE(sound.IsPlaying()) << what;
    EXPECT_FALSE(sound.IsStarting()) << what;
    EXPECT_EQ(sound.GetPlaybackState(), PlaybackState::STOPPED) << what;
    EXPECT_FALSE(sound.GetParameter("Intensity").IsSet()) << what;
    EXPECT_FALSE(sound.IsFollowing()) << what;
    // An inert wrapper must not subscribe to its owner: the owner would otherwise call it on each
    // update for a sound that does not exist.
    EXPECT_EQ(owner.OnUpdate.Count(), 0u) << what;
}

TEST_F(FmodEventInstanceTest, PathsTheCatalogueDoesNotKnowMakeInertWrappersWithOneWarning)
{
    auto* owner = scene->CreateGameObject("Owner")->AddComponent<TestFollowed>();
    // 307 characters in all, 7 for the prefix and 300 more, which is past the 256 that the warning
    // quotes.
    const std::string tooLong = "event:/" + std::string(300, 'x');
    for (const std::string& path : {std::string("event:/Music/NoSuchTrack"), std::string(), tooLong}) {
        log.entries.clear();
        {
            // The wrapper lives in an inner scope so that its destructor has run before the log is
            // counted. Neither the calls nor the destruction may add a second warning.
            FmodEventInstance sound(path, owner);
            ExpectInert(sound, *owner, Recorder(), path.substr(0, 40));
            Frames(3);
            EXPECT_EQ(sound.GetPlaybackState(), PlaybackState::STOPPED);
            EXPECT_EQ(sound.GetEventPath(), path);
        }
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1) << path.substr(0, 40);
        // The message shows at most the first 256 characters of the path, while GetEventPath()
        // above returns the whole of it.
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"unknown sound event '" + path.substr(0, 256) + "'"}), 1);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    }
    EXPECT_EQ(app.Audio().LiveInstances(), 0u);
}

TEST(FmodEventInstanceCatalogueTest, AMissingOrCorruptCatalogueLeavesWrappersInertNamingTheFile)
{
    // Three ways to have no usable catalogue: no file, JSON cut off in the middle, and valid JSON
    // that is an array where an object is expected.
    const std::optional<std::string> catalogues[] = {std::nullopt, std::string("{ \"events\": [ { \"path\": "),
                                                     std::string("[1, 2, 3]")};
    for (const auto& text : catalogues) {
        TemporaryFolder content;
        if (text) {
            std::filesystem::create_directories(content.Path() / "audio");
            // The temporary stream is closed at the end of this statement, so the text is on disk
            // before the application is built and reads it.
            std::ofstream(content.Path() / "audio" / "events.json") << *text;
        }
        LogCapture log;
        Engine::Application app(content.Path());
        // Drops what the application logged while starting. The one warning counted below comes
        // from the wrapper and must name both the catalogue file and the event.
        log.entries.clear();
        auto* owner = app.Scenes().CreateScene("Sounds")->CreateGameObject("Owner")->AddComponent<TestFollowed>();
        FmodEventInstance sound(kMusic, owner);
        const std::string what = text ? *text : "no catalogue";
        // The cast to a reference throws if the backend is of another type, so the test fails at
        // once and does not check a record that nobody writes.
        ExpectInert(sound, *owner, dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend()), what);
        app.Tick();
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1) << what;
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"audio/events.json", kMusic}), 1) << what;
    }
}

TEST_F(FmodEventInstanceTest, StartFadesInFromSilenceOrPlaysAtFullVolumeAtOnce)
{
    FmodEventInstance sound(kMusic);
    ASSERT_TRUE(sound.IsValid());
    EXPECT_EQ(sound.GetPlaybackState(), PlaybackState::STOPPED);
    EXPECT_FLOAT_EQ(sound.Volume(), 1.0f);  // read from the instance

    sound.Start(1.0f);
    EXPECT_TRUE(sound.IsStarting());
    ASSERT_EQ(CountCalls(AudioCall::Kind::Start, kMusic), 1);
    // The volume has to be 0 already in the last call recorded, or the first moment of the sound
    // would be heard at full volume before the fade takes hold.
    EXPECT_FLOAT_EQ(Recorder().Calls().back().volume, 0.0f) << "silence is applied with the start";
    Frames(15);
    EXPECT_TRUE(sound.IsPlaying());
    // 15 of 30 frames is half of the 1 s fade, so the volume is the easing's value at 0.5 and not
    // simply 0.5.
    EXPECT_NEAR(sound.Volume(), Engine::Easing::Evaluate(Engine::Easing::Default, 0.5f), 1e-4f);
    EXPECT_NEAR(Recorder().Calls().back().volume, sound.Volume(), 1e-6f) << "every tween update applies";
    Frames(15);
    EXPECT_FLOAT_EQ(sound.Volume(), 1.0f);
    EXPECT_EQ(CountCalls(AudioCall::Kind::Stop, kMusic) + CountCalls(AudioCall::Kind::StopFadeOut, kMusic), 0);

    // Start(0) restores full volume even after a fading stop had lowered it.
    sound.Stop(1.0f);
    Frames(15);
    ASSERT_LT(sound.Volume(), 0.5f);
    sound.Start(0.0f);
    EXPECT_FLOAT_EQ(sound.Volume(), 1.0f);
    // The cancelled stop had 15 frames left. Running 60 would show it if it were still alive.
    Frames(60);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(CountCalls(AudioCall::Kind::StopFadeOut, kMusic), 0);
    ASSERT_EQ(Recorder().Playing().size(), 1u);
    EXPECT_FLOAT_EQ(Recorder().Playing().begin()->second.volume, 1.0f);
}

TEST_F(FmodEventInstanceTest, StopCutsAtOnceOrLetsTheEventFadeOutWhenItsTweenEnds)
{
    FmodEventInstance sound(kMusic);
    sound.Start(0.0f);
    Frames(2);
    sound.Stop(0.0f);
    EXPECT_EQ(sound.GetPlaybackState(), PlaybackState::STOPPED);
    EXPECT_EQ(CountCalls(AudioCall::Kind::Stop, kMusic), 1);

    sound.Start(0.0f);
    Frames(2);
    // The immediate stop above recorded a Stop call; without this the count of zero below would
    // fail.
    Recorder().Clear();
    sound.Stop(2.0f);
    // The 2 s tween takes 60 frames. After 55 it is still running, and with the 7 that follow it
    // has ended, at 62.
    Frames(55);
    EXPECT_EQ(CountCalls(AudioCall::Kind::StopFadeOut, kMusic), 0) << "not before the tween ends";
    EXPECT_GT(sound.Volume(), 0.0f);
    Frames(7);
    // Then it stops letting the event's 1.5 s release run.
    EXPECT_EQ(CountCalls(AudioCall::Kind::StopFadeOut, kMusic), 1);
    EXPECT_EQ(CountCalls(AudioCall::Kind::Stop, kMusic), 0);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.0f);
    EXPECT_EQ(sound.GetPlaybackState(), PlaybackState::STOPPING);
    // The event counts as stopping for its 1.5 s release and as stopped after it.
    Seconds(1.5f);
    EXPECT_EQ(sound.GetPlaybackState(), PlaybackState::STOPPED);
}

TEST_F(FmodEventInstanceTest, AStartDuringAFadingStopKillsTheFadeSoTheEventPlaysOn)
{
    FmodEventInstance sound(kMusic);
    sound.Start(0.0f);
    Frames(2);
    sound.Stop(2.0f);
    Seconds(1.0f);
    sound.Start(0.0f);
    Seconds(3.0f);  // well past where the stop's fade would have ended
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(sound.Volume(), 1.0f);
    EXPECT_EQ(CountCalls(AudioCall::Kind::StopFadeOut, kMusic), 0);
    // The second start is really sent to the event: lifting the volume of the sound already
    // playing would leave the count at 1.
    EXPECT_EQ(CountCalls(AudioCall::Kind::Start, kMusic), 2);
}

TEST_F(FmodEventInstanceTest, ADirectSetBypassesTheCachedParameterSoItsTweenStartsFromZero)
{
    FmodEventInstance sound(kFight);
    sound.Start(0.0f);
    // Every recorded call carries the event's parameters as they are.
    const auto eventValue = [&] { return Recorder().Calls().back().parameters.at(0).second; };
    // With no duration the value goes straight to the event and skips the cached parameter object,
    // so the two disagree from here: 5 in the event, 0 in the object.
    sound.SetParameter("Intensity", 5.0f, 0.0f);
    EXPECT_FLOAT_EQ(eventValue(), 5.0f);
    EXPECT_FLOAT_EQ(sound.GetParameter("Intensity").Value(), 0.0f) << "the cached object is not updated";
    sound.SetParameter("Intensity", 10.0f, 1.0f);
    Frames(1);
    // A tween from 0 to 10 reaches 10 times the eased value after one frame. Starting from 5 it
    // would be at 5 plus 5 times that value, well outside the tolerance.
    const float afterOneFrame = 10.0f * Engine::Easing::Evaluate(Engine::Easing::Default, 1.0f / 30.0f);
    EXPECT_NEAR(eventValue(), afterOneFrame, 1e-3f) << "from 0, not from 5";
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(eventValue(), 10.0f);
    EXPECT_FLOAT_EQ(sound.GetParameter("Intensity").Value(), 10.0f);
}

TEST_F(FmodEventInstanceTest, AnImmediateSetValueLeavesTheRunningTweenToOverwriteIt)
{
    FmodEventInstance sound(kFight);
    FmodParameterInstance& intensity = sound.GetParameter("Intensity");
    ASSERT_TRUE(intensity.IsSet());
    EXPECT_EQ(&sound.GetParameter("Intensity"), &intensity) << "cached per name";
    intensity.SetValue(10.0f, 1.0f);
    Frames(15);
    const float midway = intensity.Value();
    // On the parameter object an immediate set does update the cached value, but it leaves the
    // tween running. The next frame writes the tween's own value again, so the 2 lasts no longer
    // than that frame.
    intensity.SetValue(2.0f, 0.0f);
    EXPECT_FLOAT_EQ(intensity.Value(), 2.0f);
    Frames(1);
    EXPECT_GT(intensity.Value(), midway) << "the tween went on";
    Frames(15);
    EXPECT_FLOAT_EQ(intensity.Value(), 10.0f);

    // A parameter the event does not have does nothing; neither does a broken value.
    Recorder().Clear();
    // The reference to intensity is used again after this lookup, so adding another name must not
    // move the parameters already cached.
    FmodParameterInstance& missing = sound.GetParameter("Nope");
    EXPECT_FALSE(missing.IsSet());
    missing.SetValue(1.0f, 0.0f);
    missing.SetValue(1.0f, 1.0f);
    intensity.SetValue(std::numeric_limits<float>::quiet_NaN(), 0.0f);
    // Covers the 1 s tween asked of the missing parameter. The NaN must also have been dropped
    // before it reached the event, which leaves the value at 10.
    Frames(31);
    EXPECT_TRUE(Recorder().Calls().empty());
    EXPECT_FLOAT_EQ(intensity.Value(), 10.0f);
}

TEST_F(FmodEventInstanceTest, ASecondTweenReplacesTheFirstAndAloneDrivesTheValue)
{
    // Up to 10 over 1 s, then, half way, down to 0 over 2 s: from there the value only falls,
    // the first tween's end (10, at 1 s) never shows, and the event ends at 0.
    FmodEventInstance sound(kFight);
    sound.Start(0.0f);
    FmodParameterInstance& intensity = sound.GetParameter("Intensity");
    intensity.SetValue(10.0f, 1.0f);
    Frames(15);
    float last = intensity.Value();
    ASSERT_GT(last, 0.0f);
    ASSERT_LT(last, 10.0f);
    intensity.SetValue(0.0f, 2.0f);
    // Starts from the last known value and then follows each parameter call, so the final check is
    // on what the event was sent and not on the wrapper's own number.
    float sent = last;
    // The second tween needs 60 frames, and one more lets it settle. The first would have ended
    // about 15 frames in, so if it still ran, the value would rise towards 10 and break the
    // falling order.
    for (int frame = 1; frame <= 61; ++frame) {
        Recorder().Clear();
        Frames(1);
        // One tween, one write to the event a frame.
        EXPECT_LE(CountCalls(AudioCall::Kind::Parameter, kFight), 1) << "frame " << frame;
        EXPECT_LE(intensity.Value(), last) << "frame " << frame;
        last = intensity.Value();
        for (const auto& call : Recorder().Calls()) {
            if (call.kind == AudioCall::Kind::Parameter) sent = call.parameters.at(0).second;
        }
    }
    EXPECT_FLOAT_EQ(intensity.Value(), 0.0f);
    EXPECT_FLOAT_EQ(sent, 0.0f);
}

TEST_F(FmodEventInstanceTest, AFollowingSoundTakesItsOwnersPositionOnEachOwnerUpdate)
{
    auto* owner = scene->CreateGameObject("Projectile")->AddComponent<TestFollowed>();
    auto sound = std::make_unique<FmodEventInstance>(kLoop3D, owner);
    ASSERT_TRUE(sound->IsFollowing());
    sound->Start(0.0f);
    Frames(1);
    for (const glm::vec3 position : {glm::vec3(1.0f, 0.0f, 2.0f), glm::vec3(-4.0f, 1.5f, 0.5f)}) {
        owner->GetTransform()->SetPosition(position);
        // Moving the transform sends nothing by itself. The position is passed on when the owner
        // updates, in the next frame.
        EXPECT_NE(Recorder().Calls().back().position, position);
        Frames(1);
        const AudioCall& last = Recorder().Calls().back();
        EXPECT_EQ(last.kind, AudioCall::Kind::Position);
        EXPECT_EQ(last.position, position);
    }
    // The wrapper goes first: the owner no longer calls it.
    sound.reset();
    // The destructor has to take its handler off the owner, which lives on and goes on updating in
    // the frames below.
    EXPECT_EQ(owner->OnUpdate.Count(), 0u);
    Frames(2);
}

TEST_F(FmodEventInstanceTest, FollowingEndsWhenTheOwnerIsDestroyedFirst)
{
    auto* object = scene->CreateGameObject("Unit");
    auto* owner = object->AddComponent<TestFollowed>();
    FmodEventInstance sound(kLoop3D, owner);
    FmodEventInstance other(kLoop3D, owner);
    // Each following wrapper adds its own handler, so two sounds can follow one owner, and both
    // must let go when it is destroyed.
    EXPECT_EQ(owner->OnUpdate.Count(), 2u);
    sound.Start(0.0f);
    Frames(1);
    // From here owner and object dangle. The wrappers must not reach for them again, neither in
    // later frames nor in their own destructors at the end of the test.
    Engine::GameObject::DestroyImmediate(object);
    EXPECT_FALSE(sound.IsFollowing());
    EXPECT_FALSE(other.IsFollowing());
    // Still a working sound, placed by hand from now on.
    sound.SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(Recorder().Calls().back().position, glm::vec3(3.0f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_TRUE(sound.IsPlaying());
}

TEST_F(FmodEventInstanceTest, DestroyingAWrapperReleasesItsEventAndKillsItsFades)
{
    {
        FmodEventInstance sound(kFight);
        sound.Start(1.0f);
        sound.GetParameter("Intensity").SetValue(10.0f, 1.0f);
        Frames(2);
        // Still fading when the scope closes, and the parameter tween is running too, so the
        // destructor meets both at once.
        sound.Stop(1.0f);
        EXPECT_EQ(app.Audio().LiveInstances(), 1u);
    }
    EXPECT_EQ(CountCalls(AudioCall::Kind::Release, kFight), 1);
    // The fading stop dies with the wrapper, so it lands at once, with the event's own
    // fade-out: a released loop must not play on for good.
    EXPECT_EQ(CountCalls(AudioCall::Kind::StopFadeOut, kFight), 1);
    // Longer than the 1 s tweens would have lasted, so one still alive would have written to the
    // destroyed wrapper or sent a second stop.
    Frames(40);  // the tweens must not touch the dead wrapper
    EXPECT_EQ(CountCalls(AudioCall::Kind::StopFadeOut, kFight), 1);
    EXPECT_EQ(app.Audio().LiveInstances(), 0u);

    // Destroyed after its stop has landed, or never stopped, nothing more is stopped.
    {
        FmodEventInstance sound(kFight);
        sound.Start(0.0f);
        sound.Stop(0.5f);
        // The 0.5 s stop needs 15 frames, so it has landed before the wrapper is destroyed. It
        // accounts for the second fade-out in the count below, and the destructor adds none.
        Frames(20);
    }
    EXPECT_EQ(CountCalls(AudioCall::Kind::StopFadeOut, kFight), 2);
}

TEST_F(FmodEventInstanceTest, CreateMakesTheEventLaterQuietlyAndLetsGoOfTheOneHeld)
{
    FmodEventInstance sound;
    EXPECT_FALSE(sound.IsValid());
    sound.Start(0.0f);
    EXPECT_TRUE(Recorder().Calls().empty());

    // Unlike the constructor, Create reports an unknown path through its return value and logs
    // nothing. The path is kept all the same, so the holder can name it in its own message.
    EXPECT_FALSE(sound.Create("event:/Music/NoSuchTrack"));
    EXPECT_EQ(sound.GetEventPath(), "event:/Music/NoSuchTrack");
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << "the holder reports";

    ASSERT_TRUE(sound.Create(kMusic));
    sound.Start(0.0f);
    EXPECT_TRUE(sound.IsStarting() || sound.IsPlaying());
    sound.SetParameter("Intensity", 1.0f, 1.0f);
    // Creating over an event that is still held releases the old one first and drops its cached
    // parameters, so the next lookup gives a new object that reads 0.
    ASSERT_TRUE(sound.Create(kFight));
    EXPECT_EQ(CountCalls(AudioCall::Kind::Release, kMusic), 1);
    EXPECT_EQ(sound.GetEventPath(), kFight);
    EXPECT_EQ(sound.GetParameter("Intensity").Value(), 0.0f) << "parameters of the old event are gone";
    // Runs past the 1 s parameter tween that was asked for on the old event, which must not
    // disturb the new one or log anything.
    Frames(40);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

} // namespace
} // namespace SoundTests
