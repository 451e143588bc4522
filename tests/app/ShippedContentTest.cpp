// The game's own content folder holds the shipped game only: what only tests read lives in
// tests/content, which the test builds lay over a copy of the shipped folder.

#include "data/Equipment.h"
#include "data/EquipmentBehaviourIcon.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentBehaviourSkillable.h"
#include "data/Skill.h"
#include "data/SkillBehaviourIcons.h"
#include "platform/content/ContentRegistry.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/util/Guid.h"

#include "support/GameContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ShippedFolder() { return fs::path(CINDRAL_SOURCE_CONTENT_DIR); }
const fs::path TestsFolder() { return fs::path(CINDRAL_TESTS_SOURCE_DIR) / "content"; }

// The developer's test mission stays with the game: the mission scene opened on its own
// starts it, and its rooms, button and cinematic belong to it.
bool DeveloperMission(const std::string& stem)
{
    static const std::set<std::string> files{"Mission_TestMission", "TestMission_Entrance", "TestMission_Hall",
                                             "TestMissionRoom", "TestMissionCinematic"};
    return files.count(stem) > 0;
}

bool LooksLikeTestAsset(const std::string& stem)
{
    return stem.rfind("Test", 0) == 0 || stem.find("sample") != std::string::npos ||
           stem.find("testbar") != std::string::npos || stem.find("test-bar") != std::string::npos;
}

std::vector<fs::path> JsonFilesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    return files;
}

// The asset's own GUID: a definition file begins with its type and GUID.
bool OwnGuid(const fs::path& file, Brasswick::Engine::Guid& guid)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    static const std::regex first(R"re("guid"\s*:\s*"([0-9a-fA-F-]{36})")re");
    std::smatch match;
    const std::string whole = text.str();
    return std::regex_search(whole, match, first) && Brasswick::Engine::Guid::TryParse(match[1].str(), guid);
}

TEST(ShippedContentTest, TheShippedRegistryHoldsNoAssetOfTheTestsOwnContent)
{
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry shipped(types);
    ASSERT_TRUE(GameContent::RegisterAssets(shipped));
    const auto result = shipped.Load(ShippedFolder());
    EXPECT_TRUE(result.Ok()) << (result.errors.empty() ? "" : result.errors.front());
    ASSERT_GT(result.loaded, 0u);

    const auto testDefinitions = JsonFilesBelow(TestsFolder() / "definitions");
    ASSERT_FALSE(testDefinitions.empty());
    int checked = 0;
    for (const fs::path& file : testDefinitions) {
        Brasswick::Engine::Guid guid;
        if (!OwnGuid(file, guid)) continue;
        ++checked;
        EXPECT_EQ(shipped.Find(guid), nullptr) << fs::relative(file, TestsFolder()).string() << " is in the shipped registry";
    }
    EXPECT_GT(checked, 0);
}

TEST(ShippedContentTest, TheShippedFolderHoldsNoTestSceneTemplateOrSampleDefinition)
{
    EXPECT_FALSE(fs::exists(ShippedFolder() / "testing"));

    // Every kind of content file: definitions, scenes, templates, behaviour trees, animations,
    // timelines, effects.
    for (const fs::path& file : JsonFilesBelow(ShippedFolder())) {
        const fs::path relative = fs::relative(file, ShippedFolder());
        const std::string stem = file.stem().string();
        EXPECT_FALSE(LooksLikeTestAsset(stem) && !DeveloperMission(stem)) << relative.string() << " is a test asset in the shipped folder";
        for (const fs::path& part : relative.parent_path()) {
            EXPECT_NE(part.string(), "Tests") << relative.string() << " sits in a test folder of the shipped content";
        }
    }

    std::set<std::string> testScenes;
    for (const fs::path& file : JsonFilesBelow(TestsFolder() / "scenes")) testScenes.insert(file.filename().string());
    for (const fs::path& file : JsonFilesBelow(ShippedFolder() / "scenes")) {
        EXPECT_EQ(testScenes.count(file.filename().string()), 0u)
            << file.filename().string() << " is both shipped and the tests' own";
    }
}

// The storage, the blueprint tiles and the tooltips show each item by its picture, and a
// commander part's skill blocks show each of its skills by its icon: every definition of the
// equipment folder names pictures that are files of the shipped content.
TEST(ShippedContentTest, EveryEquipmentDefinitionNamesPicturesOfTheContent)
{
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry shipped(types);
    ASSERT_TRUE(GameContent::RegisterAssets(shipped));
    ASSERT_TRUE(shipped.Load(ShippedFolder()).Ok());
    const auto picture = [](const std::string& path) { return !path.empty() && fs::is_regular_file(ShippedFolder() / path); };
    const auto skillIcon = [&picture](const Cindral::Dungeon::Data::Skill& skill) {
        const auto icons = skill.Get<Cindral::Dungeon::Data::SkillBehaviourIcons>();
        return icons && picture(icons->icon);
    };

    const auto files = JsonFilesBelow(ShippedFolder() / "definitions" / "equipment");
    ASSERT_FALSE(files.empty());
    std::set<std::string> pictures;  // each item a picture of its own
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        Brasswick::Engine::Guid guid;
        ASSERT_TRUE(OwnGuid(file, guid)) << name;
        const auto asset = shipped.Find(guid);
        ASSERT_NE(asset, nullptr) << name << " is not in the shipped registry";
        if (const auto skill = std::dynamic_pointer_cast<Cindral::Dungeon::Data::Skill>(asset)) {
            EXPECT_TRUE(skillIcon(*skill)) << name << ": its skill icon is a picture of the content";
            continue;
        }
        const auto equipment = std::dynamic_pointer_cast<Cindral::Dungeon::Data::Equipment>(asset);
        ASSERT_NE(equipment, nullptr) << name << " is an equipment or a skill";
        const auto icons = equipment->Get<Cindral::Dungeon::Data::EquipmentBehaviourIcon>();
        ASSERT_NE(icons, nullptr) << name << " has pictures";
        EXPECT_TRUE(picture(icons->icon)) << name << ": icon \"" << icons->icon << "\"";
        EXPECT_TRUE(picture(icons->iconBig)) << name << ": iconBig \"" << icons->iconBig << "\"";
        EXPECT_TRUE(pictures.insert(icons->icon).second) << name << " shares its picture " << icons->icon;
        const auto skills = equipment->Get<Cindral::Dungeon::Data::EquipmentBehaviourSkillable>();
        if (!equipment->Get<Cindral::Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>() || !skills) continue;
        for (const auto& skill : skills->skills) {
            ASSERT_NE(skill, nullptr) << name;
            EXPECT_TRUE(skillIcon(*skill)) << name << ": skill " << skill->name << " has an icon of the content";
        }
    }
}

} // namespace
