/*
 * Checks the lookups SaveDataBaseObject builds from its refObjects list: GUID to asset, asset to
 * entry, and assets by type. A test loads a scene through the fixture, which ticks the application
 * once before handing out the instance, and compares the answers with the assets that the
 * fixture's content returns by name. One scene lists five usable entries; the other mixes in
 * repeated, null and GUID-less ones. Wrong input is expected to end in a logged error and a
 * defined result, so the captured log is checked beside the return values.
 */
#include "saves/SaveDataBaseFixture.h"

#include "data/Equipment.h"
#include "data/Skill.h"

#include <string>
#include <vector>

namespace Cindral::Saves::Tests {
namespace {

using Brasswick::Engine::ContentAsset;
using Brasswick::Engine::LogType;
using Dungeon::Data::Equipment;
using Dungeon::Data::Skill;

// The second GUID under which the duplicates scene lists Warrior Glaive. The entry is left out, so
// this GUID resolves to nothing.
constexpr const char* kGlaiveCopy = "9d2f6c1e-0b7a-4e3d-8c5f-1a2b3c4d5e6f";

// Keeps the container's order, so comparing the result checks order as well as content. Elements
// are dereferenced unchecked and must not be null.
std::vector<std::string> Names(const auto& assets)
{
    std::vector<std::string> names;
    for (const auto& asset : assets) names.push_back(asset->name);
    return names;
}

using SaveDataBaseObjectTest = SaveDataBaseFixture;

TEST_F(SaveDataBaseObjectTest, GetsYieldsEachTypeInTheListsOrder)
{
    SaveDataBaseObject* db = Load("TestSaveDataBase");
    ASSERT_NE(db, nullptr);
    // Four skills and one piece of equipment.
    EXPECT_EQ(db->GetRefObjectsCount(), 5);
    // The list is not in GUID order, so a sorted map shows here.
    EXPECT_EQ(Names(db->Gets<Skill>()), (std::vector<std::string>{"Warrior Sweep", "Mite Bite", "Warrior Slash", "Stride"}));
    EXPECT_EQ(Names(db->Gets<Equipment>()), (std::vector<std::string>{"Warrior Glaive"}));
    // Asking for the base type merges both kinds by list position: the glaive comes third, between
    // two skills, not after them.
    EXPECT_EQ(Names(db->Gets<ContentAsset>()),
              (std::vector<std::string>{"Warrior Sweep", "Mite Bite", "Warrior Glaive", "Warrior Slash", "Stride"}));
    EXPECT_EQ(db->Get(kSweep), content.Named<Skill>("Warrior Sweep"));
    EXPECT_EQ(db->GetRef(content.Named<Equipment>("Warrior Glaive"))->path,
              "Assets/Data/Equipment/equipment-warrior-glaive.asset");
    EXPECT_EQ(log.Count(LogType::Error, {"Cindral.Saves"}), 0);
}

TEST_F(SaveDataBaseObjectTest, UnknownGuidAndUnregisteredAssetAreLogged)
{
    SaveDataBaseObject* db = Load("TestSaveDataBase");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->Get("12345678-1234-4234-8234-123456789abc"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"Cindral.Saves.SaveDataBaseObject needs an object with the guid "
                                         "12345678-1234-4234-8234-123456789abc"}),
              1);

    auto mandibles = content.Named<Equipment>("Mite Mandibles");
    ASSERT_NE(mandibles, nullptr);
    // An unregistered asset still yields an entry, with its type filled in but GUID, path and
    // refObj empty. Callers have to test the GUID, not the pointer.
    auto ref = db->GetRef(mandibles);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->type, "Equipment");
    EXPECT_EQ(ref->guid, "");
    EXPECT_EQ(ref->path, "");
    EXPECT_EQ(ref->refObj, nullptr);
    // Calling back() on an empty container is undefined, so this must stop the test first.
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries.back().message,
              "Cindral.Saves.SaveDataBaseObject needs a guid for the object Mite Mandibles (Equipment) " + Hash(mandibles));
}

// The scene lists six entries: the sweep, the slash under the sweep's GUID, the glaive, the glaive
// under a second GUID, a null, and Mite Bite without a GUID. Only the first and the third are
// registered.
TEST_F(SaveDataBaseObjectTest, DuplicatesAreLoggedAndTheFirstEntryKept)
{
    SaveDataBaseObject* db = Load("TestSaveDataBaseDuplicates");
    ASSERT_NE(db, nullptr);
    auto sweep = content.Named<Skill>("Warrior Sweep");
    auto slash = content.Named<Skill>("Warrior Slash");
    auto bite = content.Named<Skill>("Mite Bite");
    auto glaive = content.Named<Equipment>("Warrior Glaive");

    EXPECT_EQ(log.Count(LogType::Error, {"Cindral.Saves.SaveDataBaseObject has the guid ", kSweep, " twice"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"Cindral.Saves.SaveDataBaseObject has the object Warrior Glaive (Equipment) twice"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"without a guid for the object Mite Bite (Skill)"}), 1);

    EXPECT_EQ(db->Get(kSweep), sweep) << "the second owner of a GUID does not take it over";
    EXPECT_EQ(db->GetRef(glaive)->guid, kGlaive) << "an asset listed twice keeps its first GUID";
    EXPECT_EQ(db->Get(kGlaiveCopy), nullptr);
    // Left-out entries make their assets unregistered, so writing them says so.
    EXPECT_EQ(db->GetRef(slash)->guid, "");
    EXPECT_EQ(db->GetRef(bite)->guid, "");
    EXPECT_EQ(Names(db->Gets<ContentAsset>()), (std::vector<std::string>{"Warrior Sweep", "Warrior Glaive"}));
}

TEST_F(SaveDataBaseObjectTest, LogDataBaseTextExactly)
{
    // Has to run before a scene is loaded, since it checks the text given while there is no
    // instance.
    EXPECT_EQ(SaveDataBaseObject::GetLogDataBase(), "SaveDataBaseObject Instance null\n");

    ASSERT_NE(Load("TestSaveDataBaseDuplicates"), nullptr);
    auto sweep = content.Named<Skill>("Warrior Sweep");
    auto glaive = content.Named<Equipment>("Warrior Glaive");
    // The first section prints the list as it stands, with rejected entries and the null one,
    // hence 6. The two maps print only what was registered, hence 2 each. Hash codes derive from
    // asset addresses, which differ between runs, so they are computed here instead of being
    // written out.
    const std::string expected =
        std::string("SaveDataBaseObject refObjects Count: 6 list:\n")
        + "Guid: " + kSweep + " HashCode: null Object: Warrior Sweep (Skill) Path: Assets/Data/Skills/skill-warrior-sweep.asset\n"
        + "Guid: " + kSweep + " HashCode: null Object: Warrior Slash (Skill) Path: Assets/Data/Skills/skill-warrior-slash.asset\n"
        + "Guid: " + kGlaive + " HashCode: null Object: Warrior Glaive (Equipment) Path: Assets/Data/Equipment/equipment-warrior-glaive.asset\n"
        + "Guid: " + kGlaiveCopy + " HashCode: null Object: Warrior Glaive (Equipment) Path: Assets/Data/Equipment/glaive-copy.asset\n"
        + "SaveDataBaseObject refObject null\n"
        + "Guid:  HashCode: null Object: Mite Bite (Skill) Path: Assets/Data/Skills/skill-mite-bite.asset\n"
        + "SaveDataBaseObject assetDataBase Count: 2 list:\n"
        + "Guid: " + kSweep + " HashCode: null Object: Warrior Sweep (Skill)\n"
        + "Guid: " + kGlaive + " HashCode: null Object: Warrior Glaive (Equipment)\n"
        + "SaveDataBaseObject assetDataBaseReversed Count: 2 list:\n"
        + "Key HashCode: " + Hash(sweep) + " Key Object: Warrior Sweep (Skill)\nGuid: " + kSweep + " HashCode: "
        + Hash(sweep) + " Object: Warrior Sweep (Skill) Path: Assets/Data/Skills/skill-warrior-sweep.asset\n"
        + "Key HashCode: " + Hash(glaive) + " Key Object: Warrior Glaive (Equipment)\nGuid: " + kGlaive + " HashCode: "
        + Hash(glaive) + " Object: Warrior Glaive (Equipment) Path: Assets/Data/Equipment/equipment-warrior-glaive.asset\n";
    EXPECT_EQ(SaveDataBaseObject::GetLogDataBase(), expected);
}

} // namespace
} // namespace Cindral::Saves::Tests
