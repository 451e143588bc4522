/*
 * Answers the questions whose result depends on run-time state: the drag threshold, the language,
 * the starting content of a campaign and the device report. The starting lists all go through
 * PickList, which takes one of two registries by a GameConfig switch. The registries and the save
 * database are found through their Instance calls, and while one is not loaded the result is an
 * empty list, a null pointer or a zero.
 */
#include "saves/GameConfig.h"

#include "config/GameConfigSettings.h"
#include "entities/CindralLibrary.h"
#include "entities/CindralLibraryTest.h"
#include "entities/ForgewrightDataBase.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "hub/Blueprint.h"
#include "hub/MissionConfig.h"
#include "hub/MissionLibrary.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "platform/system/SystemInfo.h"
#include "saves/SaveDataBaseObject.h"

namespace Cindral::Boot {

using Dungeon::Entities::CindralLibrary;
using Dungeon::Entities::CindralLibraryTest;

namespace {

// The list of the registry the switch picks; empty while that registry is not loaded.
template <class T, class Main, class Test>
std::vector<std::shared_ptr<T>> PickList(bool useTest, Main Dungeon::Entities::CindralLibrary::*mainList,
                                         Test Dungeon::Entities::CindralLibraryTest::*testList)
{
    // The switch alone decides: with it on and the test registry not loaded, the result is empty
    // and the main list is not used instead. T stands in no parameter, so callers must name it,
    // while the two list types are deduced from the member pointers.
    if (useTest) {
        const CindralLibraryTest* library = CindralLibraryTest::Instance();
        return library ? std::vector<std::shared_ptr<T>>((library->*testList).begin(), (library->*testList).end())
                       : std::vector<std::shared_ptr<T>>();
    }
    const CindralLibrary* library = CindralLibrary::Instance();
    // The list is copied into a new vector, so a caller may reorder or trim it without changing
    // the registry's own list.
    return library ? std::vector<std::shared_ptr<T>>((library->*mainList).begin(), (library->*mainList).end())
                   : std::vector<std::shared_ptr<T>>();
}

// Each call ends its line with a line end, so the report is never empty when its last character is
// removed.
void AppendLine(std::string& text, const char* label, const std::string& value)
{
    text += label;
    text += value;
    text += '\n';
}

} // namespace

// Levels 0 to 2 rise in steps of 14 pixels, but any other level falls to the smallest threshold:
// level 2 gives 70 and level 3 gives 30.
int GameConfig::GetTouchDragThreshold()
{
    switch (GameConfigSettings::Quality()) {
    case 0: return 42;
    case 1: return 56;
    case 2: return 70;
    default: return 30;
    }
}

// The platform must be in place before the first call, because the pointer from Get is used
// directly.
Brasswick::Engine::SystemLanguage GameConfig::GetLanguage() { return Brasswick::Platform::Platform::Get()->GetLanguage(); }

std::vector<std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>> GameConfig::GetDefaultForgewrights()
{
    // The switch is read at each call, so flipping it affects later calls and not the lists
    // already handed out.
    return PickList<Dungeon::Entities::EntityControllableDataBase>(
        USE_FORGEWRIGHT_TEST_DATA, &CindralLibrary::newGameForgewrights, &CindralLibraryTest::newGameForgewrightsTEST);
}

std::vector<std::shared_ptr<Hub::Blueprint>> GameConfig::GetDefaultBlueprints()
{
    return PickList<Hub::Blueprint>(USE_BLUEPRINT_TEST_DATA, &CindralLibrary::newGameBlueprints,
                                    &CindralLibraryTest::newGameBlueprintsTEST);
}

std::vector<std::shared_ptr<Hub::ShipSkill>> GameConfig::GetDefaultShipSkills()
{
    return PickList<Hub::ShipSkill>(USE_SHIP_SKILL_TEST_DATA, &CindralLibrary::newGameShipSkill,
                                    &CindralLibraryTest::newGameShipSkillTEST);
}

std::vector<std::shared_ptr<Hub::TroopBlueprint>> GameConfig::GetDefaultTroops()
{
    return PickList<Hub::TroopBlueprint>(USE_TROOP_TEST_DATA, &CindralLibrary::newGameTroopBlueprint,
                                         &CindralLibraryTest::newGameTroopBlueprintTEST);
}

std::shared_ptr<Hub::MissionConfig> GameConfig::GetMissionConfig()
{
    const Hub::MissionLibrary* library = Hub::MissionLibrary::Instance();
    // Null means that the library is not loaded or that its missions are not set; callers must
    // check before use.
    return library ? library->missions : nullptr;
}

std::string GameConfig::ReportDefaultInfo()
{
    using Brasswick::Engine::SystemInfo;
    const Saves::SaveDataBaseObject* database = Saves::SaveDataBaseObject::Instance();
    // Read once because the report prints it on two lines.
    const std::string deviceType = SystemInfo::DeviceTypeName(SystemInfo::GetDeviceType());
    const auto& graphics = SystemInfo::GraphicsDevice();

    std::string text;
    AppendLine(text, "Game Version: ", VERSION);
    // A count of 0 can mean no referenced objects or no loaded database; the report does not tell
    // them apart.
    AppendLine(text, "Save Data Object Ref count: ", std::to_string(database ? database->GetRefObjectsCount() : 0));
    AppendLine(text, "SystemInfo.deviceType: ", deviceType);
    AppendLine(text, "SystemInfo.deviceName: ", SystemInfo::DeviceName());
    AppendLine(text, "SystemInfo.deviceModel: ", SystemInfo::DeviceModel());
    AppendLine(text, "SystemInfo.deviceType: ", deviceType);
    AppendLine(text, "SystemInfo.operatingSystem: ", SystemInfo::OperatingSystem());
    AppendLine(text, "SystemInfo.operatingSystemFamily: ",
               SystemInfo::OperatingSystemFamilyName(SystemInfo::GetOperatingSystemFamily()));
    AppendLine(text, "SystemInfo.systemMemorySize: ", std::to_string(SystemInfo::SystemMemorySize()));
    AppendLine(text, "SystemInfo.graphicsDeviceID: ", std::to_string(graphics.id));
    AppendLine(text, "SystemInfo.graphicsDeviceName: ", graphics.name);
    AppendLine(text, "SystemInfo.graphicsDeviceType: ", graphics.type);
    AppendLine(text, "SystemInfo.graphicsDeviceVendor: ", graphics.vendor);
    AppendLine(text, "SystemInfo.graphicsDeviceVendorID: ", std::to_string(graphics.vendorId));
    AppendLine(text, "SystemInfo.graphicsDeviceVersion: ", graphics.version);
    // No line end after the last line.
    text.pop_back();
    return text;
}

} // namespace Cindral::Boot
