/*
 * Loads JSON content definitions through a registry and checks what it keeps, what it drops and
 * what it reports. The fixture gives every test a folder of its own and a registry that already
 * knows the unit and faction types. Most tests write small files there, call Load on the folder,
 * then compare the loaded count, the error texts and the lookups. Two tests read sample content
 * instead, from a folder set by an environment variable or at build time. Types have to be
 * registered before Load, since a file of an unknown type ends up as an error.
 */
#include "SampleDefinitions.h"

#include "platform/content/ContentRegistry.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace SampleDefinitions;
namespace fs = std::filesystem;

namespace {

// The first two must match the GUIDs in the sample content, where the first test looks them up.
// Tests that write their own files reuse all three as ordinary valid GUIDs.
const char* const factionGuid = "6b1f3c2e-8d4a-4f0b-9e7c-2a5d1c3b4e60";
const char* const recruitGuid = "d2c4a7e1-3b5f-4c8d-a9e0-7f1b2c3d4e51";
const char* const veteranGuid = "a9e8d7c6-b5a4-4392-8170-6f5e4d3c2b1a";

Guid G(const char* text)
{
    Guid guid;
    Guid::TryParse(text, guid);
    return guid;
}

// Both texts must occur in the same error, not spread over two. When the second is left out,
// find() with an empty view returns 0, so only the first decides.
bool AnyErrorContains(const ContentLoadResult& result, std::string_view a, std::string_view b = {})
{
    for (const std::string& e : result.errors) {
        if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
    }
    return false;
}

// Tests share no files or registered types: each gets a new fixture object, and its folder carries
// the test's name, as in "content_RegistrationIsClosedAndChecked".
class ContentRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetStderrEnabled(false);
        folder = fs::path(::testing::TempDir()) /
                 ("content_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, as old definitions would change the counts
        // and errors. Removing a folder that does not exist is no error.
        fs::remove_all(folder);
        // Load looks for "definitions" below the folder it is given. The "units" level has to
        // exist up front because an ofstream does not create folders.
        fs::create_directories(folder / "definitions" / "units");
        ASSERT_TRUE(registry.RegisterType<SampleUnitDefinition>("SampleUnitDefinition"));
        ASSERT_TRUE(registry.RegisterType<SampleFactionDefinition>("SampleFactionDefinition"));
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        Log::Reset();
    }

    // The path is relative to "definitions". The temporary stream closes at the end of the
    // statement, so the file is complete before a following Load reads it.
    void Write(const fs::path& relative, const std::string& text)
    {
        std::ofstream(folder / "definitions" / relative, std::ios::binary) << text;
    }
    void WriteFaction(const std::string& file, const char* guid, const char* name)
    {
        Write(file, std::string(R"({"type": "SampleFactionDefinition", "guid": ")") + guid + R"(", "name": ")" + name +
                        R"(", "banner": [1, 0, 0, 1]})");
    }
    // faction and upgrade are pasted in as raw JSON, so a GUID must bring its own quotation marks,
    // while null is passed without them.
    void WriteUnit(const std::string& file, const char* guid, const char* name, const std::string& faction,
                   const std::string& upgrade = "null")
    {
        Write(file, std::string(R"({"type": "SampleUnitDefinition", "guid": ")") + guid + R"(", "name": ")" + name +
                        R"(", "health": 10, "abilities": ["Strike"], "faction": )" + faction +
                        R"(, "upgrade": )" + upgrade + "}");
    }

    fs::path folder;
    // Declared before the registry, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    TypeRegistry types;
    ContentRegistry registry{types};
};

} // namespace

TEST_F(ContentRegistryTest, LoadsTheSampleContentSetAndResolvesReferences)
{
    // The samples are a content set of their own, apart from the game's definitions, which
    // know nothing of their types.
    const char* contentDir = std::getenv("CINDRAL_CONTENT_DIR");
    // The environment variable wins over the path compiled in, so the same binary can run against
    // another content folder.
    const fs::path content = contentDir ? fs::path(contentDir) : fs::path(CINDRAL_TEST_CONTENT_DIR);
    const ContentLoadResult result = registry.Load(content / "testing");
    EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors.front());

    auto recruit = registry.Find<SampleUnitDefinition>(G(recruitGuid));
    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(recruit->name, "Warden Recruit");
    EXPECT_EQ(recruit->health, 12);
    EXPECT_EQ(recruit->abilities, (std::vector<std::string>{"Strike", "Brace"}));
    auto faction = registry.Find<SampleFactionDefinition>(G(factionGuid));
    ASSERT_NE(faction, nullptr);
    // Compares pointers: the unit must refer to the very object the registry holds, not to an
    // equal copy.
    EXPECT_EQ(recruit->faction, faction);
    EXPECT_EQ(faction->banner, (Color{0.62f, 0.48f, 0.21f, 1.0f}));
    auto veteran = registry.FindByName<SampleUnitDefinition>("Warden Veteran");
    ASSERT_NE(veteran, nullptr);
    EXPECT_EQ(recruit->upgrade, veteran) << "a reference to a file read later still resolves";
    EXPECT_EQ(veteran->upgrade, nullptr);

    EXPECT_EQ(registry.Find("SampleUnitDefinition", G(recruitGuid)), recruit);
    // The GUID exists but belongs to a unit, so asking for it as a faction must give null rather
    // than an object of the wrong type.
    EXPECT_EQ(registry.Find("SampleFactionDefinition", G(recruitGuid)), nullptr) << "wrong type";
    EXPECT_EQ(registry.FindByName("SampleUnitDefinition", "Wardens"), nullptr);
    EXPECT_EQ(registry.AllOfType("SampleUnitDefinition").size(), 2u);
    EXPECT_TRUE(registry.AllOfType("NoSuchType").empty());
}

// One folder holds two good files, a dangling reference and four files that cannot be loaded,
// which shows that a failure in one file does not stop the others.
TEST_F(ContentRegistryTest, BadFilesAreReportedAndTheRestStillLoad)
{
    WriteFaction("faction.json", factionGuid, "Wardens");
    WriteUnit("units/good.json", recruitGuid, "Good", std::string("\"") + factionGuid + "\"");
    WriteUnit("units/dangling.json", veteranGuid, "Dangling", "\"11111111-2222-4333-8444-555555555555\"");
    Write("units/unknown.json", R"({"type": "SampleDragonDefinition", "guid": "22222222-2222-4222-8222-222222222222", "name": "x"})");
    // The JSON breaks off after the "guid" key, so parsing fails before there is a type or GUID to
    // use.
    Write("units/malformed.json", R"({"type": "SampleUnitDefinition", "guid": )");
    Write("units/noguid.json", R"({"type": "SampleUnitDefinition", "name": "x"})");
    // The name sorts after good.json, which is therefore the first to claim the shared GUID.
    WriteUnit("units/zz-duplicate.json", recruitGuid, "Copy", "null");
    Write("notes.txt", "not a definition");

    const ContentLoadResult result = registry.Load(folder);

    // The faction, good.json and dangling.json. A dangling reference is reported but does not cost
    // a unit its place, as this type does not require resolved references.
    EXPECT_EQ(result.loaded, 3u);
    EXPECT_TRUE(AnyErrorContains(result, "units/dangling.json: faction: no content asset with GUID 11111111-2222-4333-8444-555555555555"));
    EXPECT_TRUE(AnyErrorContains(result, "units/unknown.json: unknown content type \"SampleDragonDefinition\""));
    EXPECT_TRUE(AnyErrorContains(result, "units/malformed.json: malformed JSON"));
    EXPECT_TRUE(AnyErrorContains(result, "units/noguid.json", "guid"));
    EXPECT_TRUE(AnyErrorContains(result, "units/zz-duplicate.json", "units/good.json"));
    // One error each for dangling, unknown, malformed, noguid and zz-duplicate. The exact count
    // also shows that notes.txt is passed over without an error.
    EXPECT_EQ(result.errors.size(), 5u);

    auto dangling = registry.Find<SampleUnitDefinition>(G(veteranGuid));
    ASSERT_NE(dangling, nullptr) << "an asset with a dangling reference is still loaded";
    EXPECT_EQ(dangling->faction, nullptr);
    EXPECT_EQ(dangling->health, 10);
    EXPECT_EQ(registry.Find<SampleUnitDefinition>(G(recruitGuid))->name, "Good") << "the first file keeps its GUID";
}

// Unlike a dangling reference, a field of the wrong JSON type drops the whole asset. A reference
// to the dropped asset is then reported just like one to a GUID that never existed.
TEST_F(ContentRegistryTest, AnAssetWithABrokenFieldIsDroppedAndReferencesToItAreReported)
{
    WriteFaction("faction.json", factionGuid, "Wardens");
    Write("faction-broken.json", R"({"type": "SampleFactionDefinition", "guid": "33333333-3333-4333-8333-333333333333", "name": "Broken", "banner": "red"})");
    WriteUnit("units/refers-to-broken.json", recruitGuid, "Orphan", "\"33333333-3333-4333-8333-333333333333\"");

    const ContentLoadResult result = registry.Load(folder);

    // The good faction and the orphaned unit, which stays loaded with a null faction.
    EXPECT_EQ(result.loaded, 2u);
    EXPECT_TRUE(AnyErrorContains(result, "faction-broken.json: banner: expected an array"));
    EXPECT_TRUE(AnyErrorContains(result, "units/refers-to-broken.json: faction: no content asset with GUID 33333333"));
    EXPECT_EQ(registry.Find(G("33333333-3333-4333-8333-333333333333")), nullptr);
    auto orphan = registry.Find<SampleUnitDefinition>(G(recruitGuid));
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->faction, nullptr);
}

// Squads return true from RequiresResolvedReferences, so an unresolved reference removes them, and
// each removal can leave another squad dangling. Here the missing leader drops dangling.json, and
// that in turn drops a-needs-dangling.json.
TEST_F(ContentRegistryTest, AStrictAssetWithADanglingReferenceIsDroppedAndSoIsWhatNeedsIt)
{
    ASSERT_TRUE(registry.RegisterType<SampleSquadDefinition>("SampleSquadDefinition"));
    WriteUnit("units/good.json", recruitGuid, "Good", "null");
    // The file name doubles as the asset's name; leader and reserve are raw JSON, as in WriteUnit.
    auto squad = [&](const char* file, const char* guid, const char* leader, const char* reserve) {
        Write(file, std::string(R"({"type": "SampleSquadDefinition", "guid": ")") + guid + R"(", "name": ")" + file +
                        R"(", "leader": )" + leader + R"(, "reserve": )" + reserve + "}");
    };
    // A null reserve does not count as dangling, so this strict squad loads.
    squad("fine.json", "44444444-4444-4444-8444-444444444441", "\"d2c4a7e1-3b5f-4c8d-a9e0-7f1b2c3d4e51\"", "null");
    squad("dangling.json", "44444444-4444-4444-8444-444444444442", "\"11111111-2222-4333-8444-555555555555\"", "null");
    // Read before its reserve is dropped: the next pass finds it dangling too.
    squad("a-needs-dangling.json", "44444444-4444-4444-8444-444444444443", "null", "\"44444444-4444-4444-8444-444444444442\"");

    const ContentLoadResult result = registry.Load(folder);

    // The unit and fine.json; both other squads are gone.
    EXPECT_EQ(result.loaded, 2u);
    EXPECT_TRUE(AnyErrorContains(result, "dangling.json: leader: no content asset with GUID 11111111"));
    EXPECT_TRUE(AnyErrorContains(result, "dangling.json: not loaded"));
    EXPECT_TRUE(AnyErrorContains(result, "a-needs-dangling.json: reserve: no content asset with GUID 44444444"));
    EXPECT_EQ(registry.Find(G("44444444-4444-4444-8444-444444444442")), nullptr);
    EXPECT_EQ(registry.Find(G("44444444-4444-4444-8444-444444444443")), nullptr);
    auto fine = registry.Find<SampleSquadDefinition>(G("44444444-4444-4444-8444-444444444441"));
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->leader, registry.Find<SampleUnitDefinition>(G(recruitGuid)));
}

TEST_F(ContentRegistryTest, OversizedFilesAndLinksLeadingOutsideAreSkipped)
{
    ContentLimits limits;
    // Lies between the two files: faction.json takes about 130 bytes, while the name in big.json
    // alone takes 400.
    limits.maxFileBytes = 300;
    TypeRegistry smallTypes;
    ContentRegistry small(smallTypes, limits);
    ASSERT_TRUE(small.RegisterType<SampleFactionDefinition>("SampleFactionDefinition"));

    WriteFaction("faction.json", factionGuid, "Wardens");
    Write("big.json", R"({"type": "SampleFactionDefinition", "guid": "44444444-4444-4444-8444-444444444444", "name": ")" +
                          std::string(400, 'x') + "\"}");
    // Lies beside the fixture's folder, not in it, so TearDown does not reach it and the test
    // removes it itself.
    const fs::path outside = fs::path(::testing::TempDir()) / "content_outside.json";
    std::ofstream(outside) << R"({"type": "SampleFactionDefinition", "guid": "55555555-5555-4555-8555-555555555555", "name": "Outside"})";
    fs::create_symlink(outside, folder / "definitions" / "link-out.json");
    fs::create_symlink(folder / "definitions" / "faction.json", folder / "definitions" / "units" / "link-in.json");

    const ContentLoadResult result = small.Load(folder);

    EXPECT_TRUE(AnyErrorContains(result, "big.json: file of", "over the limit of 300"));
    EXPECT_TRUE(AnyErrorContains(result, "link-out.json: skipped, the link leads outside the content folder"));
    EXPECT_EQ(small.Find(G("55555555-5555-4555-8555-555555555555")), nullptr);
    // A link inside the folder is read like any file; here it repeats a GUID, which is reported.
    EXPECT_TRUE(AnyErrorContains(result, "units/link-in.json: GUID", "is used by definitions/faction.json"));
    // Only faction.json: big.json is too large, link-out.json is skipped and link-in.json repeats
    // a GUID already taken.
    EXPECT_EQ(result.loaded, 1u);
    fs::remove(outside);
}

TEST_F(ContentRegistryTest, RegistrationIsClosedAndChecked)
{
    // SetUp has already registered this type on the fixture's registry.
    EXPECT_FALSE(registry.RegisterType<SampleUnitDefinition>("SampleUnitDefinition")) << "already registered";
    TypeRegistry other;
    ContentRegistry fresh(other);
    EXPECT_FALSE(fresh.RegisterType<SampleUnitDefinition>("Unit")) << "name must match TypeName()";

    // A missing folder comes back as a single error in the result, not as an exception.
    const ContentLoadResult missing = registry.Load(folder / "nowhere");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("no definitions folder"), std::string::npos);
}

TEST_F(ContentRegistryTest, CloneOfALoadedAssetIsIndependentButSharesReferences)
{
    WriteFaction("faction.json", factionGuid, "Wardens");
    WriteUnit("units/recruit.json", recruitGuid, "Recruit", std::string("\"") + factionGuid + "\"");
    ASSERT_TRUE(registry.Load(folder).Ok());
    auto recruit = registry.Find<SampleUnitDefinition>(G(recruitGuid));

    std::string error;
    // Clone returns a base pointer, so the cast also checks that the copy kept its concrete type.
    auto copy = std::dynamic_pointer_cast<SampleUnitDefinition>(recruit->Clone(registry.GetSerializer(), &error));
    ASSERT_NE(copy, nullptr) << error;
    EXPECT_NE(copy, recruit);
    EXPECT_EQ(copy->faction, recruit->faction);
    // Only the copy grows to two abilities; the original keeps its single "Strike", so the vector
    // is not shared, although the faction is.
    copy->abilities.push_back("Charge");
    EXPECT_EQ(recruit->abilities.size(), 1u);
    EXPECT_EQ(registry.Find(G(recruitGuid)), recruit) << "the clone is not registered";
}

namespace {

// The sample kinds, counting the objects alive (a leaked one stays counted).
int liveDefinitions = 0;
// TypeName() is inherited, which is why this type can be registered under "SampleUnitDefinition"
// and stand in for it in the registry.
struct CountedUnit : SampleUnitDefinition {
    CountedUnit() { ++liveDefinitions; }
    ~CountedUnit() override { --liveDefinitions; }
};
// Only default construction adds to the count, while every destruction subtracts. The total of
// five expected below therefore needs the clone to be default-constructed as well.
struct CountedSquad : SampleSquadDefinition {
    CountedSquad() { ++liveDefinitions; }
    ~CountedSquad() override { --liveDefinitions; }
};

} // namespace

TEST_F(ContentRegistryTest, DefinitionsThatNameThemselvesOrEachOtherLoadAndAreFreedWithTheRegistry)
{
    // A unit that upgrades to itself, two units that upgrade to each other and a strict squad
    // held in reserve by itself: all load, the references resolve, and once the registry and
    // every copy are gone nothing of them is left alive (no reference cycle keeps them).
    const char* contentDir = std::getenv("CINDRAL_CONTENT_DIR");
    const fs::path content = contentDir ? fs::path(contentDir) : fs::path(CINDRAL_TEST_CONTENT_DIR);
    // The counter is global, so it starts from zero here even if the test is repeated in one
    // process.
    liveDefinitions = 0;
    // These two are declared outside the block so that they outlive the registry, the type
    // registry and the local handles, all of which end with it.
    std::shared_ptr<SampleUnitDefinition> copy;
    std::shared_ptr<SampleUnitDefinition> kept;
    {
        TypeRegistry ringTypes;
        ContentRegistry rings(ringTypes);
        ASSERT_TRUE(rings.RegisterType<CountedUnit>("SampleUnitDefinition"));
        ASSERT_TRUE(rings.RegisterType<CountedSquad>("SampleSquadDefinition"));
        const ContentLoadResult result = rings.Load(content / "testing" / "reference-rings");
        EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors.front());
        // Mirror, Dawn, Dusk and Standing Squad.
        EXPECT_EQ(result.loaded, 4u);

        auto mirror = rings.FindByName<CountedUnit>("Mirror");
        auto dawn = rings.FindByName<CountedUnit>("Dawn");
        auto dusk = rings.FindByName<CountedUnit>("Dusk");
        auto squad = rings.FindByName<CountedSquad>("Standing Squad");
        ASSERT_TRUE(mirror && dawn && dusk && squad);
        EXPECT_EQ(mirror->upgrade, mirror);
        EXPECT_EQ(dawn->upgrade, dusk);
        EXPECT_EQ(dusk->upgrade, dawn);
        EXPECT_EQ(squad->reserve, squad);
        EXPECT_EQ(squad->leader, mirror);

        // A copy shares the references, and owns them: it may outlive the registry.
        std::string error;
        copy = std::dynamic_pointer_cast<SampleUnitDefinition>(dawn->Clone(rings.GetSerializer(), &error));
        ASSERT_NE(copy, nullptr) << error;
        EXPECT_EQ(copy->upgrade, dusk);
        // So does what Find hands out.
        kept = mirror;
    }
    ASSERT_NE(copy->upgrade, nullptr);
    EXPECT_EQ(copy->upgrade->name, "Dusk");
    // The copy leads to Dusk and Dusk to the loaded Dawn, not back to the copy.
    EXPECT_EQ(copy->upgrade->upgrade->name, "Dawn") << "the ring behind the copy is alive while the copy is";
    EXPECT_EQ(kept->upgrade, kept);
    // Neither remaining handle leads to Standing Squad, yet it is counted: the loaded definitions
    // stay alive as a group.
    EXPECT_EQ(liveDefinitions, 5) << "the four loaded and the copy";
    copy.reset();
    kept.reset();
    // With plain owning pointers Dawn and Dusk would keep each other alive and the count would
    // never fall to zero.
    EXPECT_EQ(liveDefinitions, 0);
}
