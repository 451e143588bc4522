/*
 * Follows the game settings from the stored value to its effect on the engine. Getters read the
 * store and, when an entry is missing, write and save the default; setters change the store in
 * memory, and the volume setters also move their audio bus at once. ApplySettings passes settings
 * on to the engine, saves, and then raises OnSettingsApplied, while SetDefaultSettings does the
 * start-up work. The tests therefore compare memory, disk and engine state, and take save counts
 * before a step to see what that step alone wrote.
 */
#include "boot/SettingsFixture.h"

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioSystem.h"

#include <cmath>
#include <string>
#include <vector>

namespace Cindral::Boot {
namespace {

using Brasswick::Engine::LogType;
using Brasswick::Engine::PlayerPrefs;
using Brasswick::Engine::QualitySettings;
using Settings = GameConfigSettings;

// The engine's vertical-sync hook is a plain function; it forwards here.
std::function<void(int)> vsyncApplied;

class GameConfigSettingsTest : public SettingsFixture {
protected:
    // Goes through app, so it cannot be used once a test has destroyed the application.
    float Bus(const char* path) { return app->Audio().GetBus(path).GetVolume(); }
    void SetBuses(float volume)
    {
        for (const char* path : {"Bus:/", "Bus:/Music", "Bus:/SFX_MASTER"}) app->Audio().GetBus(path).SetVolume(volume);
    }
};

TEST_F(GameConfigSettingsTest, FreshStartStoresTheDefaultQualityAndAppliesEverything)
{
    // Background running and the bus volumes start away from their defaults, so the checks below
    // pass only if the call really applied them.
    app->SetRunInBackground(false);
    SetBuses(0.25f);

    Settings::SetDefaultSettings();

    EXPECT_TRUE(PlayerPrefs::HasInt("Settings_Quality"));
    EXPECT_EQ(Reopened()->GetInt("Settings_Quality", -1), 1);
    EXPECT_EQ(log.Count(LogType::Log, {"Quality level: 1"}), 1);
    EXPECT_EQ(QualitySettings::QualityLevel(), 1);
    // Vertical sync switched on means a count of 2 here, not 1; off means 0.
    EXPECT_EQ(QualitySettings::VSyncCount(), 2);
    EXPECT_TRUE(app->RunInBackground());
    // The list records each call, so this checks both the value and that it was sent exactly once.
    EXPECT_EQ(platform->analytics, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(Bus("Bus:/"), 1.0f);
    EXPECT_FLOAT_EQ(Bus("Bus:/Music"), 1.0f);
    EXPECT_FLOAT_EQ(Bus("Bus:/SFX_MASTER"), 1.0f);
    EXPECT_FALSE(Store().HasUnsavedChanges());
}

TEST_F(GameConfigSettingsTest, LaterStartsApplyTheStoredQualityAndVolumes)
{
    // The platform keeps no quality level between runs, so the stored one is applied at start.
    WriteSettingsFile(R"({"int": {"Settings_Quality": 2, "Settings_Vsync": 0}, "float": {"Settings_Volume_Music": 0.4}})");
    // Starts at a level other than the stored 2, so the result must come from the file.
    QualitySettings::SetQualityLevel(0);

    Settings::SetDefaultSettings();

    EXPECT_EQ(QualitySettings::QualityLevel(), 2);
    EXPECT_EQ(log.Count(LogType::Log, {"Quality level: 2"}), 1);
    EXPECT_EQ(QualitySettings::VSyncCount(), 0);
    EXPECT_NEAR(Bus("Bus:/Music"), 0.4f, 1e-6f);
    // The file has no master volume, so the default 1 is used next to the stored music volume.
    EXPECT_FLOAT_EQ(Bus("Bus:/"), 1.0f);
}

// Every setting: its key, kind and default, read through its getter.
struct SettingCase {
    const char* key;
    // Selects the kind of entry expected on disk, since the store keeps integers and floats apart.
    bool isFloat;
    float defaultValue;
    // Returns a float for every setting so that one table can hold them all; booleans become 1 or
    // 0.
    float (*read)();
};

// The key strings are the names used inside settings files. Changing one, even its spelling, would
// make values already stored under it read as missing.
const SettingCase kSettings[] = {
    {"Settings_Quality", false, 1, [] { return static_cast<float>(Settings::Quality()); }},
    {"Settings_Volume_Master", true, 1, [] { return Settings::VolumeMaster(); }},
    {"Settings_Volume_Music", true, 1, [] { return Settings::VolumeMusic(); }},
    {"Settings_Volume_Sfx", true, 1, [] { return Settings::VolumeSfx(); }},
    {"Settings_Fullscreen", false, 1, [] { return Settings::Fullscreen() ? 1.0f : 0.0f; }},
    {"Settings_Vsync", false, 1, [] { return Settings::Vsync() ? 1.0f : 0.0f; }},
    {"Settings_RunInBackground", false, 1, [] { return Settings::RunInBackground() ? 1.0f : 0.0f; }},
    {"Settings_Antialiasing", false, 0, [] { return Settings::Antialiasing() ? 1.0f : 0.0f; }},
    {"Settings_Ambiant_Occlusion", false, 0, [] { return Settings::AmbiantOcclusion() ? 1.0f : 0.0f; }},
    {"Settings_Bloom", false, 0, [] { return Settings::Bloom() ? 1.0f : 0.0f; }},
    {"Settings_Motion_Blur", false, 0, [] { return Settings::MotionBlur() ? 1.0f : 0.0f; }},
    {"Settings_Reflections", false, 0, [] { return Settings::Reflections() ? 1.0f : 0.0f; }},
    {"Settings_DepthOfField", false, 0, [] { return Settings::DepthOfField() ? 1.0f : 0.0f; }},
    {"Settings_Analytics", false, 1, [] { return Settings::Analytics() ? 1.0f : 0.0f; }},
};

TEST_F(GameConfigSettingsTest, FirstReadStoresTheDefaultUnderItsKeyAndSaves)
{
    for (const SettingCase& c : kSettings) {
        SCOPED_TRACE(c.key);
        // Taken anew for each row, because every first read adds a save of its own.
        const std::size_t before = Saves();
        EXPECT_EQ(c.read(), c.defaultValue);
        EXPECT_EQ(Saves(), before + 1);
        // Saved to disk with its kind: booleans and the quality as integers, volumes as floats.
        const auto disk = Reopened();
        if (c.isFloat) {
            // The fallback -1 equals none of the defaults, so a missing float cannot pass as a
            // match.
            EXPECT_TRUE(disk->HasKey(c.key) && disk->GetFloat(c.key, -1.0f) == c.defaultValue);
        } else {
            EXPECT_EQ(disk->GetInt(c.key, -1), static_cast<int>(c.defaultValue));
        }
        // Once stored, reading neither writes nor saves again.
        EXPECT_EQ(c.read(), c.defaultValue);
        EXPECT_EQ(Saves(), before + 1);
    }
}

// A value out of its range in the settings file (edited by hand, or left by another build) is
// used as the nearest value in range (quality), or the default (a volume out of range or no
// finite number), with one warning naming its key however often it is read; the start-up apply leaves the file as it
// is, and the player's next change of the setting writes a value in range.
TEST_F(GameConfigSettingsTest, StoredValuesOutOfRangeAreBroughtIntoRangeWithOneWarning)
{
    // Quality is clamped to 0..2, so 99999 becomes 2 and -4 becomes 0. Volumes outside 0..1 are
    // not clamped: -50 gives the default 1, where the nearest value in range would be 0.
    const struct {
        const char* file;
        const char* key;
        float expected;
        bool warned;
        float (*read)();
        // Each change sets 0, which is in range for both kinds, so the closing checks are the same
        // for every row.
        void (*change)();  // the player's change of that setting
    } cases[] = {
        {R"({"int": {"Settings_Quality": 99999}})", "Settings_Quality", 2, true,
         [] { return static_cast<float>(Settings::Quality()); }, [] { Settings::SetQuality(0); }},
        {R"({"int": {"Settings_Quality": -4}})", "Settings_Quality", 0, true,
         [] { return static_cast<float>(Settings::Quality()); }, [] { Settings::SetQuality(0); }},
        {R"({"int": {"Settings_Quality": 2}})", "Settings_Quality", 2, false,
         [] { return static_cast<float>(Settings::Quality()); }, [] { Settings::SetQuality(0); }},
        {R"({"float": {"Settings_Volume_Master": -50}})", "Settings_Volume_Master", 1, true,
         [] { return Settings::VolumeMaster(); }, [] { Settings::SetVolumeMaster(0); }},
        {R"({"float": {"Settings_Volume_Music": 3e38}})", "Settings_Volume_Music", 1, true,
         [] { return Settings::VolumeMusic(); }, [] { Settings::SetVolumeMusic(0); }},
        {R"({"float": {"Settings_Volume_Sfx": 1.5}})", "Settings_Volume_Sfx", 1, true,
         [] { return Settings::VolumeSfx(); }, [] { Settings::SetVolumeSfx(0); }},
        {R"({"float": {"Settings_Volume_Sfx": 0.25}})", "Settings_Volume_Sfx", 0.25f, false,
         [] { return Settings::VolumeSfx(); }, [] { Settings::SetVolumeSfx(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Warnings are given once per key and remembered across calls; without this the second
        // quality row would stay silent.
        Settings::ClearWarningsForTests();
        log.entries.clear();
        WriteSettingsFile(c.file);
        // Every other setting stored, so that reading them writes nothing.
        Settings::SetDefaultSettings();
        const std::string before = OnDisk();

        Settings::SetDefaultSettings();
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(log.Count(LogType::Warning, {c.key}), c.warned ? 1 : 0);
        // The total matches the count for this key, so no other setting has warned.
        EXPECT_EQ(log.Count(LogType::Warning), c.warned ? 1 : 0);
        EXPECT_EQ(OnDisk(), before) << "reading leaves the file alone";
        // The engine must receive the corrected value too, not only the caller of the getter.
        if (c.key == std::string("Settings_Quality")) { EXPECT_EQ(QualitySettings::QualityLevel(), c.expected); }
        if (c.key == std::string("Settings_Volume_Music")) { EXPECT_FLOAT_EQ(Bus("Bus:/Music"), c.expected); }

        c.change();
        // The setters do not save, so an apply has to come before the disk is checked.
        Settings::ApplySettings();
        EXPECT_EQ(c.read(), 0.0f);
        const auto disk = Reopened();
        EXPECT_EQ(c.key == std::string("Settings_Quality") ? disk->GetInt(c.key, -1) : disk->GetFloat(c.key, -1.0f), 0.0f);
    }
}

TEST_F(GameConfigSettingsTest, BooleansReadAnyNonZeroAsOnAndAreWrittenAsOneOrZero)
{
    WriteSettingsFile(R"({"int": {"Settings_Bloom": 5, "Settings_Fullscreen": 0}})");
    EXPECT_TRUE(Settings::Bloom());
    EXPECT_FALSE(Settings::Fullscreen());
    // Reading 5 as "on" does not rewrite it as 1; only a setter stores the plain 1 or 0.
    EXPECT_EQ(Store().GetInt("Settings_Bloom"), 5);

    Settings::SetBloom(false);
    Settings::SetMotionBlur(true);
    EXPECT_EQ(Store().GetInt("Settings_Bloom", -1), 0);
    EXPECT_EQ(Store().GetInt("Settings_Motion_Blur", -1), 1);
    // Both reads found their entries and setters never save, so nothing has reached the disk.
    EXPECT_EQ(Saves(), 0u);
}

TEST_F(GameConfigSettingsTest, SettersWriteWithoutSavingUntilTheNextApply)
{
    // Stores every default first, so that the getters below find their entries and add no saves
    // that would blur the count.
    Settings::SetDefaultSettings();
    const std::string saved = OnDisk();
    const std::size_t saves = Saves();

    Settings::SetQuality(2);
    Settings::SetFullscreen(false);
    Settings::SetAnalytics(false);
    Settings::SetVolumeSfx(0.5f);
    // Getters see a change at once, before it is saved or applied.
    EXPECT_EQ(Settings::Quality(), 2);
    EXPECT_FALSE(Settings::Fullscreen());
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(OnDisk(), saved);
    // The setters apply nothing but the volume.
    EXPECT_EQ(QualitySettings::QualityLevel(), 1);
    EXPECT_EQ(platform->analytics, std::vector<bool>{true});

    Settings::ApplySettings();
    EXPECT_EQ(Reopened()->GetInt("Settings_Quality"), 2);
    EXPECT_EQ(Reopened()->GetInt("Settings_Fullscreen", -1), 0);
    // The apply sends the new choice as a second call, after the true sent at start-up.
    EXPECT_EQ(platform->analytics, (std::vector<bool>{true, false}));
}

TEST_F(GameConfigSettingsTest, VolumeSettersSetTheirOwnBusAtOnce)
{
    Settings::SetDefaultSettings();
    const struct {
        void (*set)(float);
        const char* bus;
        const char* key;
    } cases[] = {
        {&Settings::SetVolumeMaster, "Bus:/", "Settings_Volume_Master"},
        {&Settings::SetVolumeMusic, "Bus:/Music", "Settings_Volume_Music"},
        {&Settings::SetVolumeSfx, "Bus:/SFX_MASTER", "Settings_Volume_Sfx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bus);
        // Puts all three buses at full volume, so a setter that moved the wrong one would show up
        // in the loop below.
        SetBuses(1.0f);
        const std::string saved = OnDisk();
        c.set(0.3f);
        for (const char* bus : {"Bus:/", "Bus:/Music", "Bus:/SFX_MASTER"}) {
            EXPECT_NEAR(Bus(bus), std::string(bus) == c.bus ? 0.3f : 1.0f, 1e-6f) << bus;
        }
        // The new volume can already be heard, but the file changes only with the apply that
        // follows.
        EXPECT_EQ(OnDisk(), saved);
        Settings::ApplySettings();
        EXPECT_NEAR(Reopened()->GetFloat(c.key), 0.3f, 1e-6f);
    }
}

TEST_F(GameConfigSettingsTest, UpdateVolumeTakesTheGivenVolumeOrTheStoredOne)
{
    Settings::SetVolumeMusic(0.6f);
    // With an argument only the bus moves and the stored 0.6 stays. UpdateVolume without one then
    // brings the bus back from 0.2 to the stored value.
    Settings::UpdateVolumeMusic(0.2f);
    EXPECT_NEAR(Bus("Bus:/Music"), 0.2f, 1e-6f);
    EXPECT_NEAR(Settings::VolumeMusic(), 0.6f, 1e-6f);
    Settings::UpdateVolume();
    EXPECT_NEAR(Bus("Bus:/Music"), 0.6f, 1e-6f);
}

TEST_F(GameConfigSettingsTest, WithoutAudioOrApplicationTheSettingsStayStored)
{
    app.reset();
    // The audio system goes away with the application. The test stops here if it does not, as the
    // calls below would no longer run without audio.
    ASSERT_EQ(Brasswick::Engine::AudioSystem::Current(), nullptr);
    Settings::SetVolumeMaster(0.7f);
    Settings::SetRunInBackground(false);
    Settings::SetDefaultSettings();
    EXPECT_NEAR(Reopened()->GetFloat("Settings_Volume_Master"), 0.7f, 1e-6f);
    EXPECT_EQ(Reopened()->GetInt("Settings_RunInBackground", -1), 0);
    // Vertical sync needs no application, so it is still applied while the audio and background
    // settings are only stored.
    EXPECT_EQ(QualitySettings::VSyncCount(), 2);
}

TEST_F(GameConfigSettingsTest, ApplyRunsVsyncBackgroundSaveAnalyticsThenTheEvent)
{
    // Start-up has already sent analytics once, which is why the expected steps count from 1.
    Settings::SetDefaultSettings();
    Settings::SetVsync(false);
    Settings::SetRunInBackground(false);
    const std::size_t saves = Saves();
    std::vector<std::string> steps;
    // Each step notes what the earlier ones have already done.
    auto state = [&] {
        return std::string(app->RunInBackground() ? "bg" : "fg") + " saves+" + std::to_string(Saves() - saves) +
               " analytics" + std::to_string(platform->analytics.size());
    };
    vsyncApplied = [&](int count) { steps.push_back("vsync" + std::to_string(count) + " " + state()); };
    QualitySettings::SetApplier([](int count) { vsyncApplied(count); });
    platform->onAnalytics = [&] { steps.push_back("analytics " + state()); };
    Settings::OnSettingsApplied.Add([&] { steps.push_back("applied " + state()); });

    Settings::ApplySettings();

    // Vertical sync runs while the game still counts as "bg" and nothing is saved. By the
    // analytics step the background switch and the save are done, so handlers of the event, which
    // comes last, find the new settings on disk.
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "vsync0 bg saves+0 analytics1",
                         "analytics fg saves+1 analytics2",
                         "applied fg saves+1 analytics2",
                     }));
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(Reopened()->GetInt("Settings_Vsync", -1), 0);
    // The function refers to local variables of this test, so it must not be kept after they are
    // gone.
    vsyncApplied = nullptr;
}

TEST_F(GameConfigSettingsTest, EventReachesOnlyTheHandlersStillAdded)
{
    int first = 0;
    int second = 0;
    // Kept in a named delegate because Remove has to be given the handler that was added; the
    // second one is never removed and can be passed in place.
    const Brasswick::Delegates::Delegate<> firstHandler = [&] { ++first; };
    Settings::OnSettingsApplied.Add(firstHandler);
    Settings::OnSettingsApplied.Add([&] { ++second; });
    Settings::ApplySettings();
    Settings::OnSettingsApplied.Remove(firstHandler);
    Settings::ApplySettings();
    // The first handler saw only the apply before its removal, the second saw both.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(GameConfigSettingsTest, CorruptFileIsMovedAsideAndDefaultsAreStoredAtFirstRead)
{
    // The closing braces are missing, so the text is not valid JSON. The whole file is given up,
    // and the 2 that can still be seen in it is not used: Quality returns the default 1.
    WriteSettingsFile("{\"int\": {\"Settings_Quality\": 2");
    EXPECT_EQ(Settings::Quality(), 1);
    // The damaged file is kept under the added ".bad" ending, which leaves the normal name free
    // for the newly saved defaults.
    EXPECT_TRUE(std::filesystem::exists(SettingsFile().string() + ".bad"));
    EXPECT_EQ(log.Count(LogType::Warning, {"settings.json"}), 1);
    EXPECT_EQ(Saves(), 1u);
    EXPECT_EQ(Reopened()->GetInt("Settings_Quality", -1), 1);
}

TEST_F(GameConfigSettingsTest, ValueOfAnotherKindReadsAsMissing)
{
    // Kinds are not converted into each other, not even a whole float to an integer or an integer
    // 0 to a volume of 0.
    WriteSettingsFile(R"({"float": {"Settings_Quality": 2.0}, "string": {"Settings_Bloom": "on"},
                          "int": {"Settings_Volume_Music": 0}})");
    EXPECT_EQ(Settings::Quality(), 1);
    EXPECT_FALSE(Settings::Bloom());
    EXPECT_EQ(Settings::VolumeMusic(), 1.0f);
    // Three entries count as missing, and each first read saves its own default.
    EXPECT_EQ(Saves(), 3u);
    const auto disk = Reopened();
    EXPECT_EQ(disk->GetInt("Settings_Quality", -1), 1);
    EXPECT_EQ(disk->GetInt("Settings_Bloom", -1), 0);
    EXPECT_EQ(disk->GetFloat("Settings_Volume_Music", -1.0f), 1.0f);
}

} // namespace
} // namespace Cindral::Boot
