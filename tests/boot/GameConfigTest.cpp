/*
 * Checks what GameConfig hands to the rest of the game: a drag threshold derived from the stored
 * quality, the platform's language, a text report on the device, a set of constants and the lists
 * a new campaign starts with. The settings tests run on the plain SettingsFixture, while
 * NewGameContentTest also loads a scene whose registries fill those lists. The lookups are static
 * and take no registry as an argument, so what they return depends on the scene loaded before the
 * call. The test-data switches are process-wide as well, and a test that turns one on has to turn
 * it off again.
 */
#include "boot/SettingsFixture.h"
#include "support/GameContent.h"

#include "saves/GameConfig.h"
#include "entities/CindralLibrary.h"
#include "entities/CindralLibraryTest.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "hub/Blueprint.h"
#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "hub/MissionLibrary.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/SystemInfo.h"
#include "saves/SaveDataBaseObject.h"
#include "ui/input/ControllerManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Boot {
namespace {

using Brasswick::Engine::SystemInfo;

using GameConfigTest = SettingsFixture;

// The three levels lie 14 pixels apart, 42 + 14 * quality, so level 2 gives 42 + 28 = 70. The rows
// 3 and -1 go through the same setter as the others, so the whole path from storing to reading has
// to cope with them.
TEST_F(GameConfigTest, TouchDragThresholdFollowsTheQuality)
{
    const struct {
        int quality;
        int pixels;
    } cases[] = {{0, 42}, {1, 56}, {2, 70}, {3, 70}, {-1, 42}};  // a quality out of range reads as the nearest
    for (const auto& c : cases) {
        GameConfigSettings::SetQuality(c.quality);
        EXPECT_EQ(GameConfig::GetTouchDragThreshold(), c.pixels) << c.quality;
    }
}

// Reading the threshold has a side effect: with no quality stored yet, the default 1 is written,
// and 42 + 14 * 1 gives the 56 pixels.
TEST_F(GameConfigTest, FreshTouchDragThresholdStoresTheDefaultQuality)
{
    EXPECT_EQ(GameConfig::GetTouchDragThreshold(), 56);
    // The value is read from a reopened store, so one kept only in memory would not pass. The
    // fallback -1 differs from every valid level and would show that the key is missing.
    EXPECT_EQ(Reopened()->GetInt("Settings_Quality", -1), 1);
}

// Nothing in this test chooses German, so the expected value rests on the state the fixture has
// prepared.
TEST_F(GameConfigTest, LanguageIsThePlatformServices)
{
    EXPECT_EQ(GameConfig::GetLanguage(), Brasswick::Engine::SystemLanguage::German);
}

// Builds the expected text from live SystemInfo values, so the comparison holds on whatever
// machine runs the test. The reference count is the one fact the caller has to supply. Labels,
// order and line breaks are compared literally, so a change to the report's layout must be made
// here too.
std::string ExpectedReport(int refCount)
{
    const std::string type = SystemInfo::DeviceTypeName(SystemInfo::GetDeviceType());
    const auto& graphics = SystemInfo::GraphicsDevice();
    std::string text = "Game Version: 1.4.4.4\n";
    text += "Save Data Object Ref count: " + std::to_string(refCount) + "\n";
    text += "SystemInfo.deviceType: " + type + "\n";
    text += "SystemInfo.deviceName: " + SystemInfo::DeviceName() + "\n";
    text += "SystemInfo.deviceModel: " + SystemInfo::DeviceModel() + "\n";
    // The device type is expected twice, before the device name and again after the model.
    text += "SystemInfo.deviceType: " + type + "\n";
    text += "SystemInfo.operatingSystem: " + SystemInfo::OperatingSystem() + "\n";
    text += "SystemInfo.operatingSystemFamily: ";
    text += SystemInfo::OperatingSystemFamilyName(SystemInfo::GetOperatingSystemFamily());
    text += "\n";
    text += "SystemInfo.systemMemorySize: " + std::to_string(SystemInfo::SystemMemorySize()) + "\n";
    text += "SystemInfo.graphicsDeviceID: " + std::to_string(graphics.id) + "\n";
    text += "SystemInfo.graphicsDeviceName: " + graphics.name + "\n";
    text += "SystemInfo.graphicsDeviceType: " + graphics.type + "\n";
    text += "SystemInfo.graphicsDeviceVendor: " + graphics.vendor + "\n";
    text += "SystemInfo.graphicsDeviceVendorID: " + std::to_string(graphics.vendorId) + "\n";
    // The last line has no line break, which the test below also checks on its own.
    text += "SystemInfo.graphicsDeviceVersion: " + graphics.version;
    return text;
}

// The count in the report comes from whichever save database exists at the time: 0 when there is
// none, 3 once a database with three references is alive.
TEST_F(GameConfigTest, DefaultInfoReportsVersionReferencesAndDeviceFacts)
{
    SystemInfo::SetGraphicsDevice({7, "Test Adapter", "OpenGL", "Acme", 4098, "4.6"});
    EXPECT_EQ(GameConfig::ReportDefaultInfo(), ExpectedReport(0));
    {
        // The database is not passed to the report; being alive is enough for it to be counted.
        // The inner scope ends its life before the test does.
        Saves::SaveDataBaseObject database;
        for (int i = 0; i < 3; ++i) database.refObjects.push_back(std::make_shared<Saves::SaveDataBaseObject::RefObject>());
        const std::string report = GameConfig::ReportDefaultInfo();
        EXPECT_EQ(report, ExpectedReport(3));
        EXPECT_NE(report.find("graphicsDeviceVendorID: 4098"), std::string::npos);
        EXPECT_NE(report.back(), '\n');
    }
    // The adapter set above is process-wide and would otherwise show up in later tests. The checks
    // before it are EXPECTs, so a failing one still lets this line run.
    SystemInfo::ResetGraphicsDevice();
}

// Runs without a fixture and reads switches that other tests change, so it holds only while those
// tests put them back. GameInitializeFixture, for example, restores the forced controller type in
// its destructor.
TEST(GameConfigConstants, ShippedValuesAndSwitches)
{
    EXPECT_STREQ(GameConfig::VERSION, "1.4.4.4");
    EXPECT_STREQ(GameConfig::SAVE_FOLDER, "Saves");
    EXPECT_EQ(GameConfig::START_COGNITION_POINT, 0);
    EXPECT_FLOAT_EQ(GameConfig::RAGDOLL_BASE_PUSH_STRENGTH, 27.0f);
    EXPECT_FLOAT_EQ(GameConfig::STEP_WAIT_NODE_AUTO_SKIP_SECURITY_DURATION, 10.0f);
    EXPECT_TRUE(GameConfig::DISABLE_LOG);
    EXPECT_FALSE(GameConfig::ACTIVE_CONSOLE_UI_ON_PC);
    // The forced device type is the input's own touch type.
    EXPECT_TRUE(GameConfig::OVERRIDE_CONTROLLER_TYPE);
    EXPECT_EQ(GameConfig::OVERRIDED_CONTROLLER_TYPE,
              static_cast<int>(Dungeon::UI::ControllerManager::CONTROLLER_TYPE::TOUCH));
    // Each switch is paired with its name because a failed EXPECT_FALSE on s.value alone would not
    // tell which one is on.
    const struct {
        const char* name;
        bool value;
    } offSwitches[] = {
        {"OVERRIDE_FIRST_LOADED_SCENE", GameConfig::OVERRIDE_FIRST_LOADED_SCENE},
        {"UNLOCK_ALL_SECTORS", GameConfig::UNLOCK_ALL_SECTORS},
        {"USE_FORGEWRIGHT_TEST_DATA", GameConfig::USE_FORGEWRIGHT_TEST_DATA},
        {"USE_BLUEPRINT_TEST_DATA", GameConfig::USE_BLUEPRINT_TEST_DATA},
        {"USE_SHIP_SKILL_TEST_DATA", GameConfig::USE_SHIP_SKILL_TEST_DATA},
        {"USE_TROOP_TEST_DATA", GameConfig::USE_TROOP_TEST_DATA},
    };
    for (const auto& s : offSwitches) {
        EXPECT_FALSE(s.value) << s.name;
    }
}

// The size is asserted first, so a second default entry fails the test too, not just a wrong
// level. The numeric values of both enumerators are pinned along with the names.
TEST(GameConfigConstants, DefaultCanticlesOwnTheFirstLevelOfOneKind)
{
    ASSERT_EQ(GameConfig::DEFAULT_CANTICLES.size(), 1u);
    EXPECT_EQ(GameConfig::DEFAULT_CANTICLES.at(Hub::CANTICLE::YSSALUNE), Hub::CANTICLE_LEVEL::LVL_1);
    EXPECT_EQ(static_cast<int>(Hub::CANTICLE::YSSALUNE), 1);
    EXPECT_EQ(static_cast<int>(Hub::CANTICLE_LEVEL::LVL_1), 1);
}

// The shipped registries of new-campaign content and the mission list, loaded from a scene.
class NewGameContentTest : public SettingsFixture {
protected:
    // The checks are EXPECTs because the fatal ASSERT macros return from the function, which
    // GoogleTest does not support in a constructor. A failure here is recorded and the test body
    // still runs.
    NewGameContentTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        EXPECT_NE(app->Scenes().LoadScene("TestNewGameLibraries"), nullptr);
        app->Tick();
    }
    // Covers a test that leaves while a switch is on, for example through an exception; a switch
    // left on would change the lists of every later test.
    ~NewGameContentTest() override
    {
        GameConfig::USE_FORGEWRIGHT_TEST_DATA = false;
        GameConfig::USE_BLUEPRINT_TEST_DATA = false;
        GameConfig::USE_SHIP_SKILL_TEST_DATA = false;
        GameConfig::USE_TROOP_TEST_DATA = false;
    }

    // A null entry becomes "<null>", so a list with a hole fails the comparison with a readable
    // difference instead of crashing on the name.
    template <class T>
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<T>>& list)
    {
        std::vector<std::string> names;
        for (const auto& asset : list) names.push_back(asset ? asset->name : "<null>");
        return names;
    }

    GameContent content;
};

// Each switch is turned on alone. Forgewrights show that the test list replaces the main one and
// is not added to it: Aldren and Maelis give way to Tovan alone.
TEST_F(NewGameContentTest, EachLookupTakesTheTestListOnlyWhileItsSwitchIsOn)
{
    using Names = std::vector<std::string>;
    // The lambdas capture nothing and so convert to plain function pointers. They call the
    // fixture's Names by its qualified name, because the local alias Names hides it.
    const struct {
        const char* what;
        bool* testSwitch;
        Names (*read)();
        Names main;
        Names test;
    } cases[] = {
        {"forgewrights", &GameConfig::USE_FORGEWRIGHT_TEST_DATA, [] { return NewGameContentTest::Names(GameConfig::GetDefaultForgewrights()); },
         {"Forgewright_Aldren", "Forgewright_Maelis"}, {"Forgewright_Tovan"}},
        {"blueprints", &GameConfig::USE_BLUEPRINT_TEST_DATA, [] { return NewGameContentTest::Names(GameConfig::GetDefaultBlueprints()); },
         {"Blueprint_SurgeAxe", "Blueprint_ArcRifle"}, {"Blueprint_SurgeAxe", "Blueprint_ArcRifle", "Blueprint_PlateHelm"}},
        {"ship skills", &GameConfig::USE_SHIP_SKILL_TEST_DATA, [] { return NewGameContentTest::Names(GameConfig::GetDefaultShipSkills()); },
         {"ShipSkill_ExtraBerths"}, {"ShipSkill_ExtraBerths", "ShipSkill_CognitionLens"}},
        {"troops", &GameConfig::USE_TROOP_TEST_DATA, [] { return NewGameContentTest::Names(GameConfig::GetDefaultTroops()); },
         {"TroopBlueprint_Ranger"}, {"TroopBlueprint_Ranger", "TroopBlueprint_Vanguard"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(), c.main);
        *c.testSwitch = true;
        EXPECT_EQ(c.read(), c.test);
        // The other lookups keep to the main lists.
        for (const auto& other : cases) {
            // Cases are told apart by address, which works because both loops walk the same array
            // by reference.
            if (&other != &c) {
                EXPECT_EQ(other.read(), other.main) << other.what;
            }
        }
        *c.testSwitch = false;
    }
    // The lists hold the very assets of the content.
    EXPECT_EQ(GameConfig::GetDefaultForgewrights().front(),
              content.Named<Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren"));
    EXPECT_EQ(GameConfig::GetDefaultForgewrights().front()->GetEntityType(),
              Dungeon::Entities::EntityDataBase::TYPE::FORGEWRIGHT);
}

// Order matters here, not just membership. The list is not grouped by name: Mission_Teloran_01 and
// Mission_Malvessa_01 come before the Ashbarad missions and their second parts after them, so
// sorting it would break the campaign's sequence.
TEST_F(NewGameContentTest, MissionConfigListsTheCampaignMissionsInOrder)
{
    const std::shared_ptr<Hub::MissionConfig> missions = GameConfig::GetMissionConfig();
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions, content.Named<Hub::MissionConfig>("MissionConfig_Campaign"));
    EXPECT_EQ(Names(missions->missions),
              (std::vector<std::string>{
                  "Mission_Sethnar_01",   "Mission_Sethnar_02",    "Mission_Sethnar_03",   "Mission_Sethnar_Fenwyra",
                  "Mission_Sethnar_Boss", "Mission_Morkhal_01",    "Mission_Morkhal_02",   "Mission_Morkhal_03",
                  "Mission_Morkhal_Boss", "Mission_Tirzhel_01",    "Mission_Tirzhel_02",   "Mission_Tirzhel_Vigil",
                  "Mission_Tirzhel_Boss", "Mission_Quthran_01",    "Mission_Quthran_02",   "Mission_Quthran_03",
                  "Mission_Quthran_Boss", "Mission_Teloran_01",    "Mission_Malvessa_01",  "Mission_Ashbarad_01",
                  "Mission_Ashbarad_02",  "Mission_Ashbarad_03",   "Mission_Teloran_02",   "Mission_Malvessa_02",
                  "Mission_Ashbarad_Boss", "Mission_Schismar_X1",  "Mission_Schismar_X2",  "Mission_Schismar_X3",
                  "Mission_Schismar_X4",  "Mission_Schismar_X5",   "Mission_Velkhor_Final"}));
}

// A dropped entry leaves no gap: the remaining asset moves up to index 0. The sizes are asserted
// before the lists are indexed, so a list that came back empty ends the test instead of being read
// out of bounds.
TEST_F(GameConfigTest, UnknownOrEmptyListEntriesAreLeftOutWithAnError)
{
    GameContent content;
    ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
    ASSERT_NE(app->Scenes().LoadScene("TestNewGameLibrariesUnknownEntry"), nullptr);
    app->Tick();
    const auto forgewrights = GameConfig::GetDefaultForgewrights();
    ASSERT_EQ(forgewrights.size(), 1u);
    EXPECT_EQ(forgewrights[0]->name, "Forgewright_Maelis");
    ASSERT_EQ(GameConfig::GetDefaultBlueprints().size(), 1u);
    EXPECT_EQ(GameConfig::GetDefaultBlueprints()[0]->name, "Blueprint_ArcRifle");
    // Lists missing from the scene are empty.
    EXPECT_TRUE(GameConfig::GetDefaultShipSkills().empty());
    // The id appears in one error, although the blueprint list is fetched more than once above.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"00000000-0000-4000-8000-00000000dead"}), 1);
}

// The null instance is asserted first, since a library left over from another test would make the
// empty lists meaningless.
TEST_F(GameConfigTest, WithoutRegistriesTheLookupsAreEmpty)
{
    ASSERT_EQ(Dungeon::Entities::CindralLibrary::Instance(), nullptr);
    EXPECT_TRUE(GameConfig::GetDefaultForgewrights().empty());
    EXPECT_TRUE(GameConfig::GetDefaultTroops().empty());
    // Switching to the test list must not matter when there is no registry to read it from.
    GameConfig::USE_BLUEPRINT_TEST_DATA = true;
    EXPECT_TRUE(GameConfig::GetDefaultBlueprints().empty());
    GameConfig::USE_BLUEPRINT_TEST_DATA = false;
    EXPECT_EQ(GameConfig::GetMissionConfig(), nullptr);
}

} // namespace
} // namespace Cindral::Boot
