#include "MenuWindowsFixture.h"

#include "config/GameConfigSettings.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"

namespace MenuTests {
namespace {

using Cindral::Boot::GameConfigSettings;
using Cindral::Dungeon::UI::UIWindowSettings;
using Cindral::Dungeon::UI::UIWindowSettingsConsole;
using Engine::PlayerPrefs;

int applied = 0;
void CountApply() { ++applied; }

// A settings store of its own in the test's folder, and a count of the applies.
class UIWindowSettingsTest : public MenuWindowsTest {
protected:
    UIWindowSettingsTest()
    {
        fs::create_directories(StoreFolder());
        PlayerPrefs::ResetForTests();
        PlayerPrefs::SetFolderForTests(StoreFolder());
        applied = 0;
        GameConfigSettings::OnSettingsApplied.Add(&CountApply);
        manager->Initialize();
        manager->GetWindow<UIWindowSettingsConsole>()->Setup(manager, [this] { manager->Close(); });
        manager->GetWindow<UIWindowSettings>()->Setup(manager, [this] { manager->Close(); });
    }
    ~UIWindowSettingsTest() override
    {
        GameConfigSettings::OnSettingsApplied.Clear();
        PlayerPrefs::ResetForTests();
        PlayerPrefs::SetFolderForTests(folder.Path() / "shared-store");
    }
    fs::path StoreFolder() const { return folder.Path() / "store"; }
    // What a later run reads: the store dropped and read again from disk.
    void Reread()
    {
        PlayerPrefs::ResetForTests();
        PlayerPrefs::SetFolderForTests(StoreFolder());
    }
    Engine::Slider* SliderAt(const std::string& window, const char* row)
    {
        return Object("MainMenuCanvas/Windows/" + window + "/" + row)->GetComponent<Engine::Slider>();
    }
};

TEST_F(UIWindowSettingsTest, TheReducedWindowWritesQualityAndVolumesAndAppliesThemOnClose)
{
    GameConfigSettings::SetQuality(2);
    GameConfigSettings::SetVolumeMusic(0.25f);
    manager->Open<UIWindowSettingsConsole>();
    Frames(1);
    Frames(1);
    const std::string window = "WindowSettingsConsole";
    EXPECT_EQ(SliderAt(window, "Quality")->Value(), 2.0f) << "the rows open on the stored settings";
    EXPECT_FLOAT_EQ(SliderAt(window, "VolumeMusic")->Value(), 0.25f);

    SliderAt(window, "Quality")->SetValue(0.0f);
    SliderAt(window, "VolumeMaster")->SetValue(0.5f);
    SliderAt(window, "VolumeSfx")->SetValue(0.75f);
    EXPECT_EQ(GameConfigSettings::Quality(), 0) << "written through at once";
    EXPECT_FLOAT_EQ(GameConfigSettings::VolumeMaster(), 0.5f);
    EXPECT_EQ(applied, 0) << "nothing is applied while the window is open";

    Click(Object("MainMenuCanvas/Windows/" + window + "/Back"));
    EXPECT_FALSE(manager->GetWindow<UIWindowSettingsConsole>()->IsOpen());
    EXPECT_EQ(applied, 1);
    Reread();
    EXPECT_EQ(GameConfigSettings::Quality(), 0) << "the apply saved the store";
    EXPECT_FLOAT_EQ(GameConfigSettings::VolumeMaster(), 0.5f);
    EXPECT_FLOAT_EQ(GameConfigSettings::VolumeMusic(), 0.25f);
    EXPECT_FLOAT_EQ(GameConfigSettings::VolumeSfx(), 0.75f);
}

TEST_F(UIWindowSettingsTest, TheFullWindowFlipsEachSwitchThroughItsToggle)
{
    const struct {
        const char* row;
        bool (*get)();
    } rows[] = {
        {"Fullscreen", &GameConfigSettings::Fullscreen},
        {"Vsync", &GameConfigSettings::Vsync},
        {"RunInBackground", &GameConfigSettings::RunInBackground},
        {"Antialiasing", &GameConfigSettings::Antialiasing},
        {"AmbiantOcclusion", &GameConfigSettings::AmbiantOcclusion},
        {"Bloom", &GameConfigSettings::Bloom},
        {"MotionBlur", &GameConfigSettings::MotionBlur},
        {"Reflections", &GameConfigSettings::Reflections},
        {"DepthOfField", &GameConfigSettings::DepthOfField},
        {"Analytics", &GameConfigSettings::Analytics},
    };
    std::vector<bool> before;
    for (const auto& row : rows) before.push_back(row.get());
    manager->Open<UIWindowSettings>();
    Frames(1);
    Frames(1);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].row);
        Engine::GameObject* object = Object(std::string("MainMenuCanvas/Windows/WindowSettings/") + rows[i].row);
        EXPECT_EQ(object->GetComponent<Engine::Toggle>()->IsOn(), before[i]) << "opens on the stored value";
        Click(object);
        EXPECT_EQ(rows[i].get(), !before[i]);
    }
    SliderAt("WindowSettings", "Quality")->SetValue(2.0f);
    EXPECT_EQ(applied, 0);
    manager->Close();
    Frames(1);
    EXPECT_EQ(applied, 1) << "however the window closes";
    Reread();
    for (std::size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].get(), !before[i]) << rows[i].row;
    EXPECT_EQ(GameConfigSettings::Quality(), 2);
}

} // namespace
} // namespace MenuTests
