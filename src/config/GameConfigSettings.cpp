/*
 * Reads and writes the player's settings through PlayerPrefs and hands them on to the mixer, the
 * display and the platform. Every getter ends in GetInt or GetFloat, which store and save a
 * missing default, so even a read can write the store; the quality and volume getters add a range
 * check on top. Setters write without saving. The volume setters also move their bus at once,
 * while vertical sync, background running and analytics wait for ApplySettings. Both range checks
 * share one set of keys already warned about.
 */
#include "config/GameConfigSettings.h"

#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/framework_support/IImmediateGui.h"
#include "platform/settings/KeyValueStore.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/window/QualitySettings.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

namespace Cindral::Boot {

using Brasswick::Engine::PlayerPrefs;

namespace {

// The catch-all takes whatever GetBus or SetVolume throws, so UpdateVolume still reaches the next
// bus after one fails, and a volume setter returns normally.
void SetBusVolume(const char* path, float volume)
{
    // The settings stay stored whatever the mixer does with them.
    try {
        if (Brasswick::Engine::AudioSystem* audio = Brasswick::Engine::AudioSystem::Current()) {
            audio->GetBus(path).SetVolume(volume);
        }
    } catch (...) {
    }
}

// The keys already warned about this run: a bad value is reported once, however often it is read.
std::set<std::string>& WarnedKeys()
{
    // Built on the first call, so it needs no order against other statics. The strings are copies,
    // so an entry does not depend on how long the caller's key pointer lives.
    static std::set<std::string> keys;
    return keys;
}

template <class T>
void WarnOutOfRange(const char* key, T stored, T used, const char* problem)
{
    // The insert is test and record in one step: second is true only for a new key. With 7 stored
    // as the quality, the first read logs and each later one returns here.
    if (!WarnedKeys().insert(key).second) return;
    std::ostringstream message;
    message << "Settings: '" << key << "' holds " << stored << ", " << problem << "; using " << used
            << " (the settings file keeps it until the setting is changed)";
    Brasswick::Engine::Log::Warning(message.str());
}

} // namespace

void GameConfigSettings::ClearWarningsForTests() { WarnedKeys().clear(); }

// The nearest bound is answered and nothing is written back: with the range 0 to 2, a stored 7
// reads as 2 and a stored -3 as 0. std::clamp requires min not to exceed max.
int GameConfigSettings::GetIntInRange(const char* key, int defaultValue, int min, int max)
{
    const int stored = GetInt(key, defaultValue);
    const int used = std::clamp(stored, min, max);
    if (used != stored) WarnOutOfRange(key, stored, used, "out of its range");
    return used;
}

// A bad value falls back to the default, not to the nearest bound: with the range 0 to 1 and
// default 1, a stored -0.2 reads as 1, not 0. The default is returned unchecked, so it must itself
// lie in the range.
float GameConfigSettings::GetFloatInRange(const char* key, float defaultValue, float min, float max)
{
    const float stored = GetFloat(key, defaultValue);
    // This test is needed beside the range test: a NaN compares false with both bounds and would
    // pass there as a good value.
    if (!std::isfinite(stored)) {
        WarnOutOfRange(key, stored, defaultValue, "not a finite number");
        return defaultValue;
    }
    if (stored < min || stored > max) {
        WarnOutOfRange(key, stored, defaultValue, "out of its range");
        return defaultValue;
    }
    return stored;
}

int GameConfigSettings::GetInt(const char* key, int defaultValue)
{
    if (PlayerPrefs::HasInt(key)) {
        return PlayerPrefs::Store().GetInt(key);
    }
    // Each absent key is stored and saved by itself, so a first run that reads ten of them saves
    // ten times; later reads take the branch above.
    PlayerPrefs::Store().SetInt(key, defaultValue);
    PlayerPrefs::Save();
    return defaultValue;
}

float GameConfigSettings::GetFloat(const char* key, float defaultValue)
{
    if (PlayerPrefs::HasFloat(key)) {
        return PlayerPrefs::Store().GetFloat(key);
    }
    PlayerPrefs::Store().SetFloat(key, defaultValue);
    PlayerPrefs::Save();
    return defaultValue;
}

bool GameConfigSettings::GetBool(const char* key, bool defaultValue)
{
    // Switches are kept as integers. Any number but 0 reads as true, so a stored 5 is on, without
    // a warning.
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void GameConfigSettings::SetBool(const char* key, bool value) { PlayerPrefs::Store().SetInt(key, value ? 1 : 0); }

int GameConfigSettings::Quality() { return GetIntInRange(QUALITY, QUALITY_DEFAULT, QUALITY_MIN, QUALITY_MAX); }
// Skips the range check, so a stored 7 answers 7 here while Quality answers 2, and nothing is
// logged.
int GameConfigSettings::StoredQuality() { return GetInt(QUALITY, QUALITY_DEFAULT); }
void GameConfigSettings::SetQuality(int value) { PlayerPrefs::Store().SetInt(QUALITY, value); }

float GameConfigSettings::VolumeMaster()
{
    return GetFloatInRange(VOLUME_MASTER, VOLUME_DEFAULT, VOLUME_MIN, VOLUME_MAX);
}
void GameConfigSettings::SetVolumeMaster(float value)
{
    // The store is written before the bus, so the setting is kept even when there is no mixer to
    // take it.
    PlayerPrefs::Store().SetFloat(VOLUME_MASTER, value);
    UpdateVolumeMaster(value);
}

float GameConfigSettings::VolumeMusic()
{
    return GetFloatInRange(VOLUME_MUSIC, VOLUME_DEFAULT, VOLUME_MIN, VOLUME_MAX);
}
void GameConfigSettings::SetVolumeMusic(float value)
{
    PlayerPrefs::Store().SetFloat(VOLUME_MUSIC, value);
    UpdateVolumeMusic(value);
}

float GameConfigSettings::VolumeSfx() { return GetFloatInRange(VOLUME_SFX, VOLUME_DEFAULT, VOLUME_MIN, VOLUME_MAX); }
void GameConfigSettings::SetVolumeSfx(float value)
{
    PlayerPrefs::Store().SetFloat(VOLUME_SFX, value);
    UpdateVolumeSfx(value);
}

bool GameConfigSettings::Fullscreen() { return GetBool(FULLSCREEN, FULLSCREEN_DEFAULT); }
void GameConfigSettings::SetFullscreen(bool value) { SetBool(FULLSCREEN, value); }
bool GameConfigSettings::Vsync() { return GetBool(VSYNC, VSYNC_DEFAULT); }
void GameConfigSettings::SetVsync(bool value) { SetBool(VSYNC, value); }
bool GameConfigSettings::RunInBackground() { return GetBool(RUN_IN_BACKGROUND, RUN_IN_BACKGROUND_DEFAULT); }
void GameConfigSettings::SetRunInBackground(bool value) { SetBool(RUN_IN_BACKGROUND, value); }
bool GameConfigSettings::Antialiasing() { return GetBool(ANTIALIASING, ANTIALIASING_DEFAULT); }
void GameConfigSettings::SetAntialiasing(bool value) { SetBool(ANTIALIASING, value); }
bool GameConfigSettings::AmbiantOcclusion() { return GetBool(AMBIANTOCCLUSION, AMBIENTOCCLUSION_DEFAULT); }
void GameConfigSettings::SetAmbiantOcclusion(bool value) { SetBool(AMBIANTOCCLUSION, value); }
bool GameConfigSettings::Bloom() { return GetBool(BLOOM, BLOOM_DEFAULT); }
void GameConfigSettings::SetBloom(bool value) { SetBool(BLOOM, value); }
bool GameConfigSettings::MotionBlur() { return GetBool(MOTIONBLUR, MOTIONBLUR_DEFAULT); }
void GameConfigSettings::SetMotionBlur(bool value) { SetBool(MOTIONBLUR, value); }
bool GameConfigSettings::Reflections() { return GetBool(REFLECTIONS, REFLECTIONS_DEFAULT); }
void GameConfigSettings::SetReflections(bool value) { SetBool(REFLECTIONS, value); }
bool GameConfigSettings::DepthOfField() { return GetBool(DEPTH_OF_FIELD, DEPTH_OF_FIELD_DEFAULT); }
void GameConfigSettings::SetDepthOfField(bool value) { SetBool(DEPTH_OF_FIELD, value); }
bool GameConfigSettings::Analytics() { return GetBool(ANALYTICS, ANALYTICS_DEFAULT); }
void GameConfigSettings::SetAnalytics(bool value) { SetBool(ANALYTICS, value); }

void GameConfigSettings::UpdateVolumeMaster(std::optional<float> volume)
{
    // The test asks whether a volume was given, not whether it is nonzero: a given 0 silences the
    // bus and does not fall back to the stored setting.
    SetBusVolume("Bus:/", volume ? *volume : VolumeMaster());
}

void GameConfigSettings::UpdateVolumeMusic(std::optional<float> volume)
{
    SetBusVolume("Bus:/Music", volume ? *volume : VolumeMusic());
}

void GameConfigSettings::UpdateVolumeSfx(std::optional<float> volume)
{
    SetBusVolume("Bus:/SFX_MASTER", volume ? *volume : VolumeSfx());
}

void GameConfigSettings::UpdateVolume()
{
    UpdateVolumeMaster();
    UpdateVolumeMusic();
    UpdateVolumeSfx();
}

void GameConfigSettings::ApplySettings()
{
    Brasswick::Engine::QualitySettings::SetVSyncCount(Vsync() ? VBLANK_COUNT : 0);
    // Read outside the check for an application, so a missing default is stored even when none is
    // running.
    const bool runInBackground = RunInBackground();
    if (Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current()) {
        app->SetRunInBackground(runInBackground);
    }
    PlayerPrefs::Save();
    UpdateAnalytics();
    // Raised last, so handlers run when the settings are already saved and analytics is up to
    // date.
    if (OnSettingsApplied.Count() > 0) {
        OnSettingsApplied.Invoke();
    }
}

void GameConfigSettings::UpdateAnalytics() { Brasswick::Platform::Platform::Get()->AnalyticsEnabled(Analytics()); }

void GameConfigSettings::SetDefaultSettings()
{
    // A fresh install stores the default level here. The platform keeps no quality level
    // between runs, so later starts apply the stored level too.
    SetDefaultQualitySettings();
    ApplySettings();
    UpdateVolume();
}

// ApplySettings leaves the quality level alone; within this class, a level written by SetQuality
// reaches the engine only through this method.
void GameConfigSettings::SetDefaultQualitySettings()
{
    const int level = Quality();
    Brasswick::Engine::Log::Info("Quality level: " + std::to_string(level));
    Brasswick::Engine::QualitySettings::SetQualityLevel(level);
}

void GameConfigSettings::DrawSettingsTab()
{
    struct Switch {
        const char* label;
        bool (*get)();
        void (*set)(bool);
    };
    // A row ties a label to its getter and setter; a new switch needs only a new row to appear in
    // the tab. Quality, volumes and analytics have none.
    static constexpr Switch switches[] = {
        {"Fullscreen", &Fullscreen, &SetFullscreen},
        {"Vsync", &Vsync, &SetVsync},
        {"RunInBackground", &RunInBackground, &SetRunInBackground},
        {"Antialiasing", &Antialiasing, &SetAntialiasing},
        {"AmbiantOcclusion", &AmbiantOcclusion, &SetAmbiantOcclusion},
        {"Bloom", &Bloom, &SetBloom},
        {"MotionBlur", &MotionBlur, &SetMotionBlur},
        {"Reflections", &Reflections, &SetReflections},
        {"DepthOfField", &DepthOfField, &SetDepthOfField},
    };
    Brasswick::Engine::IImmediateGui& gui = Brasswick::Engine::IImmediateGui::Current();
    bool changed = false;
    for (const Switch& entry : switches) {
        // Read afresh on every draw, so a change made elsewhere shows up, and drawing the tab
        // stores the default of any missing key.
        const bool before = entry.get();
        const bool after = gui.Toggle(before, {entry.label, {}});
        if (after != before) {
            entry.set(after);
            changed = true;
        }
    }
    // Applied once after the loop, so several changes in one draw cost one save and raise the
    // event once.
    if (changed) {
        ApplySettings();
    }
}

} // namespace Cindral::Boot
