// The game's own content folder holds the shipped game only: what only tests read lives in
// tests/content, which the test builds lay over a copy of the shipped folder.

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

} // namespace
