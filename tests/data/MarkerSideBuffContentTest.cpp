/*
 * Writes buff templates as JSON into a temporary folder, loads that folder through BuffContent and
 * inspects the load result. One test loads broken templates and expects errors and a loaded count
 * of zero. The other loads a sparse but valid template and reads the defaulted fields off the
 * registered buff.
 */
#include "data/BuffTestSupport.h"
#include "support/LoadErrors.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "data/BuffArmorBreaker.h"
#include "data/BuffPlayerUpdateDamage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace BuffTests {
namespace {

using nlohmann::json;

// What is tested: broken marker, value and side-wide templates are refused, naming file and field.
// Actions: load a folder holding one broken template, once per row.
// Expected: an error naming the file and the field; nothing is registered.
TEST(MarkerSideBuffContentTest, BrokenTemplatesAreRefusedNamingFileAndField)
{
    // A row holds the type and the broken field. The two rows with a number outside its members
    // list that number too, so the error has to cite 7 or 3 as well as the field.
    const struct {
        const char* what;
        json buff;
        std::vector<std::string> named;
    } cases[] = {
        {"a value of the wrong type", {{"type", "BuffArmorBreaker"}, {"energyDecrease", "one"}}, {"energyDecrease"}},
        {"a malformed added GUID",
         {{"type", "BuffPlayerLitanyOfTheZaphrineIgnoreArmor"}, {"buffGuidAdded", "not-a-guid"}},
         {"buffGuidAdded"}},
        {"a counter tag outside its members", {{"type", "BuffCounterExecuteSkill"}, {"skillTag", 7}}, {"skillTag", "7"}},
        {"a revival type outside its members",
         {{"type", "BuffPlayerVexilReviveAccelerated"}, {"reviveType", 3}},
         {"reviveType", "3"}},
        {"a side buff's attribute of another kind",
         {{"type", "BuffPlayerUpdateDamage"},
          {"attribute", {{"$type", "AttributeRange"}, {"guid", "5d0d4a43-5b0f-4d39-9d55-9a8a3c2f7e10"}, {"value", 1}, {"type", 2}}}},
         {"attribute"}},
    };
    for (const auto& c : cases) {
        // A new folder per row keeps earlier templates out of this load, so a loaded count of 0
        // speaks for this row's template alone.
        TemporaryFolder folder;
        std::filesystem::create_directories(folder / "definitions");
        // The row is const, so the GUID and name go into a copy. With both present, the row's own
        // field is what is left to refuse.
        json broken = c.buff;
        broken["guid"] = "0b5a3d52-3c39-4a5e-8f0e-6a3f1c0a9b21";
        broken["name"] = "Buff_Broken";
        WriteText(folder / "definitions" / "Buff_Broken.json", broken.dump());
        LogCapture log;
        BuffContent content{folder.Path()};
        std::vector<std::string> named = c.named;
        // For the first row the list becomes Buff_Broken.json, energyDecrease.
        named.insert(named.begin(), "Buff_Broken.json");
        EXPECT_TRUE(AnyErrorNames(content.result, named)) << c.what << ": " << ::testing::PrintToString(content.result.errors);
        EXPECT_EQ(content.result.loaded, 0u) << c.what;
    }
}

// A template that leaves its fields out takes the constructor's values.
TEST(MarkerSideBuffContentTest, MissingFieldsTakeTheConstructorsValues)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "definitions");
    // energyDecrease and physicalDecrease are absent here; the load must still succeed, and both
    // must read 1 rather than 0.
    WriteText(folder / "definitions" / "BuffArmorBreaker_Bare.json",
              json{{"type", "BuffArmorBreaker"}, {"guid", "7f3e2a10-91c4-4c2b-a7a1-1b2f3c4d5e60"}, {"name", "BuffArmorBreaker_Bare"}, {"nbTurn", 1}}.dump());
    LogCapture log;
    BuffContent content{folder.Path()};
    EXPECT_TRUE(content.result.Ok()) << ::testing::PrintToString(content.result.errors);
    const auto breaker = content.registry.FindByName<BuffArmorBreaker>("BuffArmorBreaker_Bare");
    ASSERT_NE(breaker, nullptr);
    EXPECT_EQ(breaker->energyDecrease, 1);
    EXPECT_EQ(breaker->physicalDecrease, 1);
}

} // namespace
} // namespace BuffTests
