/*
 * Takes asset references through a full save and load. Serializing a record collects its assets in
 * a reference list, SaveDataReference describes that list in a side file, and reading resolves the
 * described GUIDs through SaveDataBaseObject into a new list for the record. Write() fills the
 * members that Read() consumes, so it must come first. Between the two, tests shrink or remove the
 * database to see which references survive and what is logged.
 */
#include "saves/SaveDataBaseFixture.h"

#include "data/Equipment.h"
#include "data/Skill.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveDataReference.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Saves::Tests {
namespace {

using Brasswick::Engine::ContentAsset;
using Brasswick::Engine::LogType;
using Brasswick::Engine::SerializedData;
using Dungeon::Data::Equipment;
using Dungeon::Data::Skill;

// A record of a data file that refers to content: one asset twice, so the reference list
// has fewer positions than fields.
struct Loadout {
    std::shared_ptr<Skill> opener;
    std::shared_ptr<Equipment> weapon;
    std::shared_ptr<Skill> finisher;
    std::shared_ptr<Equipment> spare;
    // The order of the fields decides the positions in the reference list. A repeated asset shares
    // the position of its first use and a null takes none.
    void Serialize(Brasswick::Engine::Archive& archive)
    {
        archive.Field("opener", opener);
        archive.Field("weapon", weapon);
        archive.Field("finisher", finisher);
        archive.Field("spare", spare);
    }
};

class SaveDataReferenceTest : public SaveDataBaseFixture {
protected:
    // Fatal assertions cannot be used in a constructor, so each test checks db itself before going
    // on.
    SaveDataReferenceTest() { db = Load("TestSaveDataBase"); }

    // Writes the record and its side file as the save store does.
    void Write(Loadout& record)
    {
        // This call fills data.references, from which the side file is made, so the two steps
        // cannot be swapped. A failed ASSERT leaves only this helper; the calling test continues.
        ASSERT_TRUE(serializer.Serialize(record, data).ok);
        SaveDataReference side(data.references);
        const auto wrote = serializer.Serialize(side, sideFile);
        ASSERT_TRUE(wrote.ok) << wrote.error;
        entries = side.RefObjects();
    }
    // Reads the side file back, then the record against the list it rebuilt.
    Loadout Read()
    {
        SaveDataReference side;
        const auto read = serializer.Deserialize(sideFile.json, {}, side);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
        EXPECT_TRUE(read.ok) << read.error;
        // Positions must match those at writing time: a lost asset stays in the list as null,
        // otherwise later references would shift onto the wrong asset.
        rebuilt = side.engineObjects;
        Loadout record;
        const auto readRecord = serializer.Deserialize(data.json, rebuilt, record);
        EXPECT_TRUE(readRecord.ok) << readRecord.error;
        return record;
    }
    // Erasing the entry changes only the list; the lookup maps follow when BuildDataBase() runs
    // again. The list may hold null entries, hence the check before the GUID is read.
    void Unregister(const std::string& guid)
    {
        std::erase_if(db->refObjects, [&](const auto& ref) { return ref && ref->guid == guid; });
        db->BuildDataBase();
    }

    SaveDataBaseObject* db = nullptr;
    const Brasswick::Engine::Serializer serializer{content.types};
    SerializedData data;
    SerializedData sideFile;
    std::vector<SaveDataReference::DataRefObject> entries;
    std::vector<std::shared_ptr<ContentAsset>> rebuilt;

    // Fetched from the content, not from the database, and held by shared pointers, so these stay
    // usable for comparison after Unregister() or a shutdown.
    std::shared_ptr<Skill> sweep = content.Named<Skill>("Warrior Sweep");
    std::shared_ptr<Equipment> glaive = content.Named<Equipment>("Warrior Glaive");
    std::shared_ptr<Equipment> mandibles = content.Named<Equipment>("Mite Mandibles");  // not in the database
};

TEST_F(SaveDataReferenceTest, SideFileDescribesEachReferencePositionAndResolvesByGuid)
{
    ASSERT_NE(db, nullptr);
    // Four fields give two positions: the sweep is 0 for both opener and finisher, the glaive is
    // 1, and the null spare adds nothing.
    Loadout record{sweep, glaive, sweep, nullptr};
    Write(record);
    ASSERT_EQ(data.references, (std::vector<std::shared_ptr<ContentAsset>>{sweep, glaive}));
    ASSERT_EQ(entries.size(), 2u);
    struct Expected {
        const char* name;
        const char* path;
        const char* type;
        const char* guid;
    };
    const Expected expected[] = {
        {"Warrior Sweep", "Assets/Data/Skills/skill-warrior-sweep.asset", "Skill", kSweep},
        {"Warrior Glaive", "Assets/Data/Equipment/equipment-warrior-glaive.asset", "Equipment", kGlaive},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].path, expected[i].path);
        EXPECT_EQ(entries[i].type, expected[i].type);
        EXPECT_EQ(entries[i].guid, expected[i].guid);
    }
    EXPECT_TRUE(sideFile.references.empty()) << "the side file itself refers to nothing";

    // Read back as written.
    Loadout same = Read();
    EXPECT_EQ(same.opener, sweep);
    EXPECT_EQ(same.weapon, glaive);
    EXPECT_EQ(same.finisher, sweep);
    // Also the baseline for the count of one further down.
    EXPECT_EQ(log.Count(LogType::Error, {"Cindral.Saves"}), 0);

    // The sweep leaves the database (a later version dropped it): its positions read as null,
    // the glaive still resolves, and the lost GUID is reported.
    Unregister(kSweep);
    Loadout later = Read();
    EXPECT_EQ(rebuilt, (std::vector<std::shared_ptr<ContentAsset>>{nullptr, glaive}));
    EXPECT_EQ(later.opener, nullptr);
    EXPECT_EQ(later.weapon, glaive);
    EXPECT_EQ(later.finisher, nullptr);
    // Two fields lost the sweep but there is one error, since a GUID is resolved once per list
    // position, not once per field.
    ASSERT_EQ(log.Count(LogType::Error, {"Cindral.Saves"}), 1);
    EXPECT_EQ(log.entries.back().message, std::string("Cindral.Saves.SaveDataBaseObject needs an object with the guid ") + kSweep);
}

TEST_F(SaveDataReferenceTest, UnregisteredAssetIsLoggedOnWritingAndReadsBackNull)
{
    ASSERT_NE(db, nullptr);
    // The mandibles take position 0 and the glaive position 1, so the glaive shows that an entry
    // without a GUID does not disturb the one after it.
    Loadout record{nullptr, mandibles, nullptr, glaive};
    Write(record);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Mite Mandibles");
    EXPECT_EQ(entries[0].type, "Equipment");
    EXPECT_EQ(entries[0].guid, "");
    EXPECT_EQ(entries[0].path, "");
    EXPECT_EQ(log.Count(LogType::Error, {"Cindral.Saves.SaveDataBaseObject needs a guid for the object Mite Mandibles "
                                         "(Equipment) " + Hash(mandibles)}),
              1);

    Loadout back = Read();
    EXPECT_EQ(back.weapon, nullptr);
    EXPECT_EQ(back.spare, glaive);
}

TEST_F(SaveDataReferenceTest, WithoutTheDatabaseReferencesAreLostLoudly)
{
    ASSERT_NE(db, nullptr);
    Loadout record{sweep, glaive, nullptr, nullptr};
    Write(record);  // with the database
    // The side file already holds valid GUIDs, so what follows tests reading alone. The fixture's
    // destructor calls Shutdown() again.
    app.Shutdown();
    ASSERT_EQ(SaveDataBaseObject::Instance(), nullptr);

    Loadout back = Read();
    EXPECT_EQ(rebuilt, (std::vector<std::shared_ptr<ContentAsset>>{nullptr, nullptr}));
    EXPECT_EQ(back.opener, nullptr);
    // One message for the whole list, although two positions were lost.
    EXPECT_EQ(log.Count(LogType::Error, {"no SaveDataBaseObject instance"}), 1);

    // Writing without the database still takes the name from the asset itself, but has no GUID to
    // store. It adds one message, which makes two.
    SaveDataReference side(data.references);
    SerializedData written;
    ASSERT_TRUE(serializer.Serialize(side, written).ok);
    ASSERT_EQ(side.RefObjects().size(), 2u);
    EXPECT_EQ(side.RefObjects()[0].name, "Warrior Sweep");
    EXPECT_EQ(side.RefObjects()[0].guid, "");
    EXPECT_EQ(log.Count(LogType::Error, {"no SaveDataBaseObject instance"}), 2);
}

} // namespace
} // namespace Cindral::Saves::Tests
