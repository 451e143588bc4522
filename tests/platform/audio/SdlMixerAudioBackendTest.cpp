/*
 * Runs the SDL mixer backend against drivers chosen through environment variables, and checks the
 * fallback to the recording backend when no device opens. The helper classes change process-wide
 * state, namely the environment and file descriptor 2, and put it back in their destructors. Each
 * test sets its driver first and calls OpenDevice() afterwards, since SDL reads the variable when
 * audio is initialised.
 */
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SdlMixerAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

using namespace Brasswick::Engine;

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedVariable {
public:
    // Keeps the name pointer without copying the text, so the name must outlive this object;
    // string literals do.
    ScopedVariable(const char* variable, const std::string& value) : name(variable)
    {
        // Copied into a string before setenv runs, because the pointer from getenv may no longer
        // be valid once the environment changes.
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        // An empty optional means the variable was not set at all, which differs from being set to
        // an empty string; it is then removed instead of restored as empty.
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

// SDL's "dummy" audio driver mixes into nothing, so the real backend runs without a sound card.
class ScopedAudioDriver : public ScopedVariable {
public:
    explicit ScopedAudioDriver(const char* driver) : ScopedVariable("SDL_AUDIODRIVER", driver) {}
};

// What the process writes to stderr (file descriptor 2) while alive.
class StderrCapture {
public:
    // Redirects the descriptor itself and not a C++ stream, so text that C libraries write
    // directly is caught too.
    explicit StderrCapture(std::filesystem::path into) : file(std::move(into))
    {
        // Pushes out text buffered earlier while descriptor 2 still leads to the old target;
        // otherwise it would land in the capture file.
        std::fflush(stderr);
        saved = ::dup(2);
        const int target = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(target, 2);
        ::close(target);
    }
    ~StderrCapture() { Restore(); }
    // Ends the capture before reading, so the file holds all that was buffered. Whatever is
    // written to stderr after this call goes to the old target again.
    std::string Text()
    {
        Restore();
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    void Restore()
    {
        // A negative value means stderr is already back. Text() and the destructor both come
        // through here, and the second pass must not use the closed descriptor.
        if (saved < 0) return;
        // Flushed before the switch back, so the last buffered text still reaches the capture
        // file.
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        saved = -1;
    }
    std::filesystem::path file;
    int saved = -1;
};

TEST(SdlMixerAudioBackendTest, PlaysTheContentsFilesAndKeepsStateLikeTheRecorder)
{
    ScopedAudioDriver driver("dummy");
    LogCapture log;
    Application app(SceneTests::ContentDir());
    app.Audio().OpenDevice();
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    ASSERT_EQ(app.Audio().Backend().Describe().rfind("SDL2_mixer", 0), 0u) << app.Audio().Backend().Describe();

    EventInstance music = app.Audio().CreateInstance("event:/Music/M_Music_Explo");
    music.Start();
    // More voices than the first channels: the mixer grows.
    for (int i = 0; i < 40; ++i) app.Audio().PlayOneShot("event:/UI/M_UI_EnemySelection", glm::vec3(0.0f));
    app.Tick();
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::PLAYING);
    EXPECT_FLOAT_EQ(app.Audio().MixedVolume(music), 1.0f);
    for (int i = 0; i < 3; ++i) app.Tick();
    // After four ticks, about 0.13 s, the forty short sounds have ended and the looping music is
    // the one instance left.
    EXPECT_EQ(app.Audio().LiveInstances(), 1u);
    music.Stop(StopMode::AllowFadeout);
    // The music's release of 1.5 s takes 45 frames; the 46th leaves room for rounding.
    for (int i = 0; i < 46; ++i) app.Tick();
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::STOPPED);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST(SdlMixerAudioBackendTest, WithoutADeviceItRecordsAndSaysWhy)
{
    ScopedAudioDriver driver("no-such-driver");
    LogCapture log;
    Application app(SceneTests::ContentDir());
    app.Audio().OpenDevice();
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&app.Audio().Backend()), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning, {"no audio device"}), 1);
}

TEST(SdlMixerAudioBackendTest, AFailedAlsaProbeKeepsStderrQuietAndTheLogSaysTheGameRunsSilent)
{
    // ALSA with a configuration that names no device, as on a machine without a sound card
    // (whatever this one has): opening fails, stderr stays empty, the log says it once.
    TemporaryFolder folder;
    // The temporary stream closes at the end of this statement, so the empty file is on disk
    // before ALSA looks for it.
    std::ofstream(folder.Path() / "alsa.conf") << "";
    ScopedAudioDriver driver("alsa");
    ScopedVariable config("ALSA_CONFIG_PATH", (folder.Path() / "alsa.conf").string());
    LogCapture log;
    Application app(SceneTests::ContentDir());
    // Starts after the application is built, so the captured text covers the opening of the device
    // and not the startup.
    StderrCapture stderrText(folder.Path() / "stderr.txt");
    app.Audio().OpenDevice();
    EXPECT_EQ(stderrText.Text(), "");
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&app.Audio().Backend()), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    // With the total above also at one, both phrases have to stand in the same warning.
    EXPECT_EQ(log.Count(LogType::Warning, {"no audio device", "the game runs silent"}), 1);
}

TEST(SdlMixerAudioBackendTest, CorruptOrMissingFilesAreLoggedOnceAndPlaySilent)
{
    ScopedAudioDriver driver("dummy");
    TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "audio");
    std::ofstream(content.Path() / "audio" / "broken.wav") << "not a wave file";
    std::ofstream(content.Path() / "audio" / "events.json") << R"({"events": [
        {"path": "event:/Broken", "files": ["audio/broken.wav"]},
        {"path": "event:/Missing", "files": ["audio/missing.wav"]}]})";
    LogCapture log;
    Application app(content.Path());
    app.Audio().OpenDevice();
    // Three rounds, so an error logged per play would count three and fail the checks below.
    for (int i = 0; i < 3; ++i) {
        app.Audio().PlayOneShot("event:/Broken", glm::vec3(0.0f));
        app.Audio().PlayOneShot("event:/Missing", glm::vec3(0.0f));
        app.Tick();
    }
    EXPECT_EQ(log.Count(LogType::Error, {"broken.wav"}), 1);
    // Named once at load (headless runs see it too) and once by the device.
    EXPECT_EQ(log.Count(LogType::Error, {"missing.wav", "event:/Missing"}), 1);
    // One of the two messages also names the event, which is how the check above tells them apart.
    EXPECT_EQ(log.Count(LogType::Error, {"missing.wav"}), 2);
}

} // namespace
