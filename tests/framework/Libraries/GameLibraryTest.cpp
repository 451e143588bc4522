/*
 * Checks how a library asset becomes the registered instance of its class. The fixture writes two
 * definition files to a temporary folder, one library and one list naming it by GUID, and loads
 * them into a registry made current. GameLibrarySystem::Load then registers the listed library
 * once and remembers that through its initialized flag.
 */
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "framework/FrameworkTypes.h"
#include "framework/Libraries/GameLibrary.h"
#include "framework/Libraries/GameLibrarySystem.h"
#include "platform/content/ContentRegistry.h"
#include "platform/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Brasswick::Libraries {
namespace {

using Engine::LogType;

// The game has no game library class of its own; this one stands in for them.
class TestGameLibrary : public GameLibrary<TestGameLibrary> {
public:
    std::string_view TypeName() const override { return "TestGameLibrary"; }
};

// A content folder whose global library list names one test library.
class GameLibraryTest : public ::testing::Test {
protected:
    GameLibraryTest() : registry(types)
    {
        // Both types are registered before Load, which has to turn the type names in the JSON into
        // objects.
        EXPECT_TRUE(FrameworkTypes::RegisterAssets(registry));
        EXPECT_TRUE(registry.RegisterType<TestGameLibrary>("TestGameLibrary"));
        const auto definitions = folder.Path() / "definitions";
        std::filesystem::create_directories(definitions);
        WriteText(definitions / "TestGameLibrary.json",
                  R"({"type": "TestGameLibrary", "guid": "9a11b000-0000-4000-8000-000000000001", "name": "Lib"})");
        WriteText(definitions / "GameLibrarySystem.json",
                  R"({"type": "GameLibrarySystem", "guid": "9a11b000-0000-4000-8000-000000000002",
                      "name": "GameLibrarySystem", "availableLibraries": ["9a11b000-0000-4000-8000-000000000001"]})");
        EXPECT_TRUE(registry.Load(folder.Path()).errors.empty());
        // The static calls find their list through the current registry, so it is set once loading
        // is complete.
        Engine::ContentRegistry::SetCurrent(&registry);
        library = registry.FindByName<TestGameLibrary>("Lib");
        system = registry.FindByName<GameLibrarySystem>("GameLibrarySystem");
    }
    ~GameLibraryTest() override
    {
        // The instance observes this content, which goes now.
        if (library) library->SetInstance(nullptr);
    }

    // Reads the slot through the singleton base without triggering a load, whereas
    // TestGameLibrary::Instance runs Load first; this lets a test see the unregistered state.
    static TestGameLibrary* Registered() { return GameSystems::ScriptableObjectSingleton<TestGameLibrary>::Instance(); }

    LogCapture log;
    TemporaryFolder folder;
    // Declared before registry, whose constructor takes it, and so destroyed after it.
    Engine::TypeRegistry types;
    Engine::ContentRegistry registry;
    std::shared_ptr<TestGameLibrary> library;
    std::shared_ptr<GameLibrarySystem> system;
};

TEST_F(GameLibraryTest, LoadTwiceRegistersOnce)
{
    ASSERT_NE(library, nullptr);
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(Registered(), nullptr);
    GameLibrarySystem::Load();
    EXPECT_EQ(Registered(), library.get());
    EXPECT_TRUE(system->initialized);
    // Cleared behind the system's back: a second Load does not register again.
    library->SetInstance(nullptr);
    // initialized is still true, so the list is not walked again and the slot stays empty.
    GameLibrarySystem::Load();
    EXPECT_EQ(Registered(), nullptr);
}

TEST_F(GameLibraryTest, InstanceRunsLoad)
{
    EXPECT_EQ(TestGameLibrary::Instance(), library.get());
    EXPECT_TRUE(system->initialized);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(GameLibraryTest, WithoutTheGlobalListNothingIsRegistered)
{
    // With no current registry there is no list to find: one error is logged, and system, still
    // held by the fixture, stays uninitialised.
    Engine::ContentRegistry::SetCurrent(nullptr);
    EXPECT_EQ(TestGameLibrary::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"[LIBRARY]", "no GameLibrarySystem"}), 1);
    EXPECT_FALSE(system->initialized);

    // The shipped list is empty: it initialises and registers nothing.
    GameContent shipped;
    // Drops the error from above, so the zero check below covers the shipped content alone.
    log.entries.clear();
    const auto shippedSystem = shipped.Named<GameLibrarySystem>("GameLibrarySystem");
    ASSERT_NE(shippedSystem, nullptr);
    EXPECT_TRUE(shippedSystem->availableLibraries.empty());
    GameLibrarySystem::Load();
    EXPECT_TRUE(shippedSystem->initialized);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

} // namespace
} // namespace Brasswick::Libraries
