/*
 * Checks how BuffLibrary, a scene component, reads buff graphics from JSON fields and then answers
 * lookups by a buff's class. BuffContent writes four buff definitions to a temporary folder, loads
 * them into a registry and makes that registry current, so the GUIDs named by the scenes resolve
 * to the very objects the tests hold. The scene tests go through Load, which loads a scene, ticks
 * once and reads the library's instance. The last test skips scenes and feeds JSON straight to a
 * library on the stack. Reported problems are counted through the fixture's log capture.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "data/Buff.h"
#include "data/BuffLibrary.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Brasswick::Libraries {
namespace {

using Cindral::Dungeon::Data::Buff;
using Engine::LogType;

// Kinds of buff for these tests only (the class name is the content type name).
class TestBuffShield : public Cindral::Dungeon::Data::BuffClass<TestBuffShield> {};
class TestBuffBurn : public Cindral::Dungeon::Data::BuffClass<TestBuffBurn> {};
class TestBuffHaste : public Cindral::Dungeon::Data::BuffClass<TestBuffHaste> {};

// Test buff definitions (the GUIDs the BuffLibrary test scenes name), current while it lives.
class BuffContent {
public:
    // The registry is constructed from the types member, so types has to be declared ahead of it.
    // The body then runs in a fixed order: kinds are registered, files written, the folder loaded,
    // and the filled registry made current last.
    BuffContent() : registry(types)
    {
        // Each kind is registered under the same text its JSON files carry in "type". This has to
        // come before Load, which needs the names to create the objects.
        registry.RegisterType<TestBuffShield>("TestBuffShield");
        registry.RegisterType<TestBuffBurn>("TestBuffBurn");
        registry.RegisterType<TestBuffHaste>("TestBuffHaste");
        const std::filesystem::path definitions = folder.Path() / "definitions";
        std::filesystem::create_directories(definitions);
        const struct {
            const char* type;
            const char* name;
            const char* guid;
        } buffs[] = {
            {"TestBuffShield", "Buff_Shield_Small", "b0ff0001-0000-4000-8000-000000000001"},
            {"TestBuffBurn", "Buff_Burn", "b0ff0002-0000-4000-8000-000000000002"},
            {"TestBuffShield", "Buff_Shield_Large", "b0ff0003-0000-4000-8000-000000000003"},
            {"TestBuffHaste", "Buff_Haste", "b0ff0004-0000-4000-8000-000000000004"},
        };
        // Each row becomes a file of its own, for example definitions/Buff_Burn.json with the type
        // TestBuffBurn. Two rows share the type TestBuffShield, which gives the tests two assets
        // of one class.
        for (const auto& buff : buffs) {
            WriteText(definitions / (std::string(buff.name) + ".json"),
                      nlohmann::json{{"type", buff.type}, {"name", buff.name}, {"guid", buff.guid}}.dump());
        }
        // A non-fatal check, because GoogleTest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(registry.Load(folder.Path()).errors.empty());
        Engine::ContentRegistry::SetCurrent(&registry);
    }

    std::shared_ptr<Buff> Named(std::string_view type, std::string_view name) const
    {
        // Gives null both when the lookup finds nothing and when the object found is not a Buff.
        return std::dynamic_pointer_cast<Buff>(registry.FindByName(type, name));
    }

    // Declaration order matters here: members are destroyed in reverse, so the registry goes
    // before the types it was built from, and the folder goes last.
    TemporaryFolder folder;
    Engine::TypeRegistry types;
    Engine::ContentRegistry registry;
};

// The members build on each other in declaration order. The log capture comes first, then the
// definitions, then the application; the four buff pointers come last because their initialisers
// call content.Named.
class BuffLibraryTest : public ::testing::Test {
protected:
    // Runs after all members are built, so app exists. The component types must be registered
    // before a test loads a scene that uses them.
    BuffLibraryTest() { EXPECT_TRUE(GameContent::RegisterComponents(app.Components())); }

    // A failed scene load is recorded without stopping the test, and the result may be null, so
    // callers assert on it before using it. The tick comes between loading and reading Instance().
    BuffLibrary* Load(const char* sceneName)
    {
        EXPECT_NE(app.Scenes().LoadScene(sceneName), nullptr) << sceneName;
        app.Tick();
        return BuffLibrary::Instance();
    }

    LogCapture log;
    BuffContent content;
    Engine::Application app{SceneTests::ContentDir()};
    std::shared_ptr<Buff> shieldSmall = content.Named("TestBuffShield", "Buff_Shield_Small");
    std::shared_ptr<Buff> burn = content.Named("TestBuffBurn", "Buff_Burn");
    std::shared_ptr<Buff> shieldLarge = content.Named("TestBuffShield", "Buff_Shield_Large");
    std::shared_ptr<Buff> haste = content.Named("TestBuffHaste", "Buff_Haste");
};

TEST_F(BuffLibraryTest, GraphicDataIsFoundByTheBuffsExactClass)
{
    EXPECT_EQ(BuffLibrary::Instance(), nullptr) << "read before its scene has loaded";
    BuffLibrary* library = Load("TestBuffLibrary");
    ASSERT_NE(library, nullptr);
    // BuffContent defines no buff with this GUID; the field is held as text and not resolved to an
    // object.
    EXPECT_EQ(library->buffOrbdroneRepairGuid, "b0ff0005-0000-4000-8000-000000000005");
    ASSERT_EQ(library->buffGraphicData.size(), 2u);
    EXPECT_EQ(library->buffGraphicData[0].first, shieldSmall);
    // The index has one entry per class. The two listed buffs are of different classes, so list
    // and index are the same size here.
    EXPECT_EQ(library->cachedBuffGraphicData.size(), 2u);

    // A null icon stands for a buff without data, while an empty world path stands for data whose
    // world prefab is not set. Burn is the second case: its entry is found and its
    // prefabWorldObject is "".
    const struct {
        const Buff* buff;
        const char* icon;  // null: no data
        const char* world;
    } cases[] = {
        {shieldSmall.get(), "UI/BuffIconShield", "Effects/BuffShield"},
        // Another asset of a registered class shares its class's data.
        {shieldLarge.get(), "UI/BuffIconShield", "Effects/BuffShield"},
        {burn.get(), "UI/BuffIconBurn", ""},
        {haste.get(), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto* data = library->GetGraphicData(*c.buff);
        // Rows without data leave the loop body here, before the checks that dereference data.
        if (!c.icon) {
            EXPECT_EQ(data, nullptr) << c.buff->name;
            continue;
        }
        ASSERT_NE(data, nullptr) << c.buff->name;
        EXPECT_EQ(data->prefabIconObject, c.icon) << c.buff->name;
        EXPECT_EQ(data->prefabWorldObject, c.world) << c.buff->name;
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(BuffLibraryTest, TwoBuffsOfOneClassStopTheIndexNamingBoth)
{
    BuffLibrary* library = Load("TestBuffLibraryDuplicateClass");
    ASSERT_NE(library, nullptr);
    // One message has to contain both buff names and the shared class name, so that whoever edits
    // the scene can find the two clashing entries.
    EXPECT_EQ(log.Count(LogType::Error, {"Buff_Shield_Small", "Buff_Shield_Large", "TestBuffShield"}), 1);
    // The entries indexed before the clash stay; the ones after it are not indexed.
    ASSERT_NE(library->GetGraphicData(*shieldLarge), nullptr);
    EXPECT_EQ(library->GetGraphicData(*shieldLarge)->prefabIconObject, "UI/BuffIconShield");
    EXPECT_NE(library->GetGraphicData(*burn), nullptr);
    EXPECT_EQ(library->GetGraphicData(*haste), nullptr);
    // The shield class and the burn class are indexed. Haste comes after the clash, so its lookup
    // above gives null.
    EXPECT_EQ(library->cachedBuffGraphicData.size(), 2u);
}

TEST_F(BuffLibraryTest, MissingFieldsAnswerNone)
{
    BuffLibrary* library = Load("TestLibrariesWithoutFields");
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->buffOrbdroneRepairGuid.empty());
    EXPECT_TRUE(library->buffGraphicData.empty());
    // With no entries the lookup answers null; a scene that leaves the fields out still yields a
    // usable component.
    EXPECT_EQ(library->GetGraphicData(*shieldSmall), nullptr);
}

TEST_F(BuffLibraryTest, BrokenEntriesFailTheComponentOrAreLeftOut)
{
    // Each failing row breaks one rule: the list must be an array, an entry needs its buff,
    // graphicData must be an object, a prefab path must be a string, and the repair GUID must have
    // the form of a GUID.
    const struct {
        const char* fields;
        bool fails;
    } cases[] = {
        {R"({"buffGraphicData": {"buff": "b0ff0001-0000-4000-8000-000000000001"}})", true},
        {R"({"buffGraphicData": [{"graphicData": {}}]})", true},
        {R"({"buffGraphicData": [{"buff": "b0ff0001-0000-4000-8000-000000000001", "graphicData": 3}]})", true},
        {R"({"buffGraphicData": [{"buff": "b0ff0001-0000-4000-8000-000000000001",
                                  "graphicData": {"prefabIconObject": 7}}]})",
         true},
        {R"({"buffOrbdroneRepairGuid": "repair"})", true},
        // An unknown buff is reported by the reader and its entry left out.
        {R"({"buffGraphicData": [{"buff": "b0ff00ff-0000-4000-8000-0000000000ff"},
                                 {"buff": "b0ff0002-0000-4000-8000-000000000002"}]})",
         false},
    };
    for (const auto& c : cases) {
        // A new library for each row keeps entries from an earlier row out of the size check
        // below.
        BuffLibrary library;
        const auto fields = nlohmann::json::parse(c.fields);
        if (c.fails) {
            EXPECT_THROW(library.LoadFields(Engine::FieldReader(fields, "test")), Engine::ContentError) << c.fields;
            continue;
        }
        library.LoadFields(Engine::FieldReader(fields, "test"));
        // Two entries go in and one remains. The remaining one has no graphicData, which is
        // allowed, unlike a missing buff.
        ASSERT_EQ(library.buffGraphicData.size(), 1u);
        EXPECT_EQ(library.buffGraphicData[0].first, burn);
        // The log covers the whole test, but this GUID occurs in a single row, so the count is
        // exactly one.
        EXPECT_EQ(log.Count(LogType::Error, {"b0ff00ff-0000-4000-8000-0000000000ff"}), 1);
    }
}

} // namespace
} // namespace Brasswick::Libraries
