/*
 * Checks how a FieldReader turns JSON fields into assets, string lists, numbers and nested
 * readers. The fixture writes three asset files, loads them into a registry and makes it current,
 * which has to happen before the first asset is read because the readers are handed no registry.
 * Two outcomes are kept apart: a GUID that matches no asset gives null and a logged error, while a
 * value of the wrong shape or kind throws a ContentError that names its field.
 */
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "platform/content/ContentAsset.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/serialization/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace Brasswick::Engine {
namespace {

// Crate and barrel are two unrelated asset types, so a barrel's GUID is known to the registry yet
// cannot be read as a crate.
class FieldTestCrate : public ContentAsset {
public:
    std::string_view TypeName() const override { return "FieldTestCrate"; }
};
class FieldTestBarrel : public ContentAsset {
public:
    std::string_view TypeName() const override { return "FieldTestBarrel"; }
};

constexpr const char* kCrateA = "f1e1d000-0000-4000-8000-00000000000a";
constexpr const char* kCrateB = "f1e1d000-0000-4000-8000-00000000000b";
constexpr const char* kBarrel = "f1e1d000-0000-4000-8000-00000000000c";
// No asset file carries this GUID; it is well formed, so a lookup fails because nothing has it and
// not because of its form.
constexpr const char* kUnknown = "f1e1d000-0000-4000-8000-0000000000ff";

// Two crates and a barrel, current while the fixture lives.
class FieldReaderAssetTest : public ::testing::Test {
protected:
    FieldReaderAssetTest() : registry(types)
    {
        // Types are registered before Load, as the files written below name them in their "type"
        // key.
        registry.RegisterType<FieldTestCrate>("FieldTestCrate");
        registry.RegisterType<FieldTestBarrel>("FieldTestBarrel");
        const auto definitions = folder.Path() / "definitions";
        std::filesystem::create_directories(definitions);
        const struct {
            const char* type;
            const char* name;
            const char* guid;
        } assets[] = {{"FieldTestCrate", "CrateA", kCrateA},
                      {"FieldTestCrate", "CrateB", kCrateB},
                      {"FieldTestBarrel", "Barrel", kBarrel}};
        for (const auto& a : assets) {
            WriteText(definitions / (std::string(a.name) + ".json"),
                      nlohmann::json{{"type", a.type}, {"name", a.name}, {"guid", a.guid}}.dump());
        }
        // A definition that fails to load is reported here, before a test could mistake it for a
        // missing asset.
        EXPECT_TRUE(registry.Load(folder.Path()).errors.empty());
        ContentRegistry::SetCurrent(&registry);
    }

    std::shared_ptr<FieldTestCrate> Crate(const char* name) const { return registry.FindByName<FieldTestCrate>(name); }

    // Members are built in this order: the log capture is there before anything loads, and types
    // exists before the registry that is constructed from it.
    LogCapture log;
    TemporaryFolder folder;
    TypeRegistry types;
    ContentRegistry registry;
};

TEST_F(FieldReaderAssetTest, ListsKeepTheFilesPositionsWithNullsForWhatCannotBeFound)
{
    // The null and the unknown GUID hold their places, so CrateA stays at index 3 and does not
    // slide down to 1.
    const nlohmann::json fields = {{"crates", {kCrateB, nullptr, kUnknown, kCrateA}}, {"none", nlohmann::json::array()}};
    const FieldReader reader(fields, "scene");
    const auto crates = reader.GetAssetList<FieldTestCrate>("crates");
    ASSERT_EQ(crates.size(), 4u);
    EXPECT_EQ(crates[0], Crate("CrateB"));
    EXPECT_EQ(crates[1], nullptr);
    EXPECT_EQ(crates[2], nullptr);
    EXPECT_EQ(crates[3], Crate("CrateA"));
    EXPECT_EQ(log.Count(LogType::Error, {"'crates'", kUnknown}), 1) << "only the unknown GUID is reported";
    EXPECT_TRUE(reader.GetAssetList<FieldTestCrate>("none").empty());
    EXPECT_TRUE(reader.GetAssetList<FieldTestCrate>("missing").empty());
    // Still one error in total: a null entry, an empty list and a missing field log nothing.
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(FieldReaderAssetTest, BrokenValuesFailNamingTheField)
{
    const struct {
        const char* label;
        nlohmann::json value;
        bool list;  // read with GetAssetList, else GetAsset
    } cases[] = {
        {"an asset of another kind", kBarrel, false},
        {"an asset of another kind in a list", {kCrateA, kBarrel}, true},
        {"text that is no GUID", "CrateA", false},
        {"a number", 7, false},
        {"a list that is not one", kCrateA, true},
        {"a list entry that is no GUID", {kCrateA, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const nlohmann::json fields = {{"crate", c.value}};
        const FieldReader reader(fields, "scene");
        try {
            if (c.list) {
                reader.GetAssetList<FieldTestCrate>("crate");
            } else {
                reader.GetAsset<FieldTestCrate>("crate");
            }
            // Reached when nothing was thrown; the failure is recorded and the loop goes on to the
            // next case.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("'crate'"), std::string::npos) << error.what();
        }
    }
}

TEST_F(FieldReaderAssetTest, StringListsTakeOnlyStrings)
{
    const nlohmann::json fields = {{"paths", {"Map/A", "Map/B"}}, {"mixed", {"Map/A", 2}}, {"single", "Map/A"}};
    const FieldReader reader(fields, "scene");
    EXPECT_EQ(reader.GetStringList("paths"), (std::vector<std::string>{"Map/A", "Map/B"}));
    EXPECT_TRUE(reader.GetStringList("missing").empty());
    EXPECT_THROW(reader.GetStringList("mixed"), ContentError);
    EXPECT_THROW(reader.GetStringList("single"), ContentError);
}

TEST_F(FieldReaderAssetTest, NestedObjectsReadWithTheOuterFieldInTheirErrors)
{
    const nlohmann::json fields = {{"normal", {{"crate", kCrateA}, {"speed", "fast"}}},
                                   {"unset", nullptr},
                                   {"flat", 3}};
    const FieldReader reader(fields, "scene Demo, object Play");
    const std::optional<FieldReader> normal = reader.Nested("normal");
    ASSERT_TRUE(normal.has_value());
    EXPECT_EQ(normal->GetAsset<FieldTestCrate>("crate"), Crate("CrateA")) << "assets resolve inside too";
    try {
        // The default of 1.0 does not stand in for a value of the wrong type.
        normal->GetFloat("speed", 1.0f);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
        const std::string text = error.what();
        // The nested reader's context is the outer one plus the field: "scene Demo, object Play"
        // becomes "scene Demo, object Play: field 'normal'".
        EXPECT_NE(text.find("scene Demo, object Play: field 'normal'"), std::string::npos) << text;
        EXPECT_NE(text.find("'speed'"), std::string::npos) << text;
    }
    // Null and absent both mean no object, while a number in its place is an error.
    EXPECT_FALSE(reader.Nested("unset").has_value());
    EXPECT_FALSE(reader.Nested("missing").has_value());
    EXPECT_THROW(reader.Nested("flat"), ContentError);
}

} // namespace
} // namespace Brasswick::Engine
