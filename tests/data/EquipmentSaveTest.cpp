/*
 * Saves a container of items with the game's save serializer, reads it back and compares the
 * result with the original. Write gives JSON text plus a separate list of asset references, and
 * Read takes both, then calls Load on each item to rebuild what is not saved, such as its
 * behaviours and its tie to the unit. The tests cover a full round trip, damaged saves that must
 * be refused, and items whose records no longer match their asset's behaviours.
 */
#include "EquipmentTestSupport.h"
#include "support/LogCapture.h"

#include "data/AttributeDamage.h"
#include "data/EquipmentBehaviourBreakableData.h"
#include "data/EquipmentBehaviourConsumableData.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipmentInfo.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace EquipmentTests {
namespace {

using Cindral::Hub::SLOT;
using Cindral::Hub::SLOT_ITEM;
using Brasswick::Engine::LogType;
using Brasswick::Engine::SerializedData;

class EquipmentSaveTest : public EquipmentFixture {
protected:
    const Brasswick::Engine::Serializer& Saves() const { return Cindral::Saves::SaveTypes::GetSerializer(); }

    // A failed write is reported but does not stop the test, so the caller still gets whatever was
    // produced.
    SerializedData Write(EquipmentContainer& container) const
    {
        SerializedData out;
        const auto written = Saves().Serialize(container, out);
        EXPECT_TRUE(written.ok) << written.error;
        return out;
    }
    // Reads the container back and re-attaches every item to the unit.
    Brasswick::Engine::SerializeResult Read(const SerializedData& saved, EquipmentContainer& loaded)
    {
        const auto read = Saves().Deserialize(saved.json, saved.references, loaded);
        // Load runs after a successful read only. After a failure the container is left as the
        // serializer left it, which lets a test check that it is empty.
        if (read.ok) {
            for (const auto& item : loaded.Gets()) item->Load(&unit);
        }
        return read;
    }

    // A fixture member outlives the containers local to a test body, whose items point to it after
    // Initialize or Load.
    BuffableUnit unit;
};

TEST_F(EquipmentSaveTest, AUnitsItemsComeBackWithTheirStateAndFreshBehaviours)
{
    // What: a unit's four items saved and read back with the save serializer.
    // Actions: change stock, broken flag, spirit, uses, slot, slot item and modifiers; save, read, Load.
    // End: every saved value back, fresh behaviour copies, the slot item from the part again.
    EquipmentContainer container;
    // The order fixes the indices used below: 0 is the glaive, 1 the kit, 2 the charge and 3 the
    // gauntlets.
    for (const char* name : {"Ember Glaive", "Field Mending Kit", "Breaching Charge", "Vanguard Gauntlets"}) {
        auto item = Make(name);
        item->Initialize(&unit);
        container.Add(item);
    }
    const auto& items = container.Gets();
    items[0]->GetData<EquipmentBehaviourVessantData>()->spiritLevel = 2;
    items[0]->GetDefaultData().nbUseInTurn = 1;
    auto modifier = std::make_shared<AttributeDamage>();
    modifier->SetValue(2.0f).SetType(Attribute::TYPE::ADD);
    items[0]->GetAttributes().AddModifier(*modifier);
    // The id is taken from the item's list rather than from the local modifier, so the later
    // comparison holds whether or not adding makes a copy.
    const auto modifierId = items[0]->GetAttributes().GetModifierList()[0]->GetGuid();
    items[1]->GetData<EquipmentBehaviourConsumableData>()->itemsInStock = 1;
    items[2]->GetData<EquipmentBehaviourBreakableData>()->isBroken = true;
    items[3]->GetInfo().Slot(SLOT::HANDS);
    // Set to A on purpose: the part's own variant is B, so a saved override would show up after
    // loading.
    items[3]->GetInfo().SlotItem(SLOT_ITEM::A);

    LogCapture log;
    EquipmentContainer loaded;
    const auto read = Read(Write(container), loaded);
    ASSERT_TRUE(read.ok) << read.error;
    // A hard stop, because the checks below index four items.
    ASSERT_EQ(loaded.Gets().size(), 4u);
    const auto& back = loaded.Gets();
    for (std::size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(back[i]->GetRefEquipment()->name);
        // Equal pointers mean that the reference led back to the same asset object, not to a copy
        // of it.
        EXPECT_EQ(back[i]->GetRefEquipment(), items[i]->GetRefEquipment());
        EXPECT_EQ(back[i]->GetDefaultData().behavioursData.size(), items[i]->GetDefaultData().behavioursData.size());
        ASSERT_EQ(back[i]->GetBehaviours().Gets().size(), items[i]->GetBehaviours().Gets().size());
        for (std::size_t b = 0; b < back[i]->GetBehaviours().Gets().size(); ++b) {
            // The sizes were asserted equal just above, so one index is valid in both lists. Each
            // loaded behaviour must be a different object from the one in the saved item.
            EXPECT_NE(back[i]->GetBehaviours().Gets()[b], items[i]->GetBehaviours().Gets()[b]);
        }
        EXPECT_EQ(back[i]->GetNodeSkillable(), &unit);
    }
    EXPECT_EQ(back[0]->GetData<EquipmentBehaviourVessantData>()->spiritLevel, 2);
    EXPECT_EQ(back[0]->GetDefaultData().nbUseInTurn, 1);
    ASSERT_EQ(back[0]->GetAttributes().GetModifierList().size(), 1u);
    EXPECT_EQ(back[0]->GetAttributes().GetModifierList()[0]->GetValue(), 2.0f);
    // The modifier keeps its identity through the save as well as its value, so code that holds
    // the id can still find it.
    EXPECT_EQ(back[0]->GetAttributes().GetModifierList()[0]->GetGuid(), modifierId);
    EXPECT_EQ(back[1]->GetData<EquipmentBehaviourConsumableData>()->itemsInStock, 1);
    EXPECT_TRUE(back[2]->GetData<EquipmentBehaviourBreakableData>()->isBroken);
    // The restored flag has to have an effect too: the loaded charge refuses use as broken.
    EXPECT_EQ(back[2]->GetInfo().CanUse(nullptr), ActionErrorConfig::ERROR::EQUIPMENT_BROKEN);
    EXPECT_EQ(back[3]->GetInfo().Slot(), SLOT::HANDS);
    EXPECT_EQ(back[3]->GetInfo().SlotItem(), SLOT_ITEM::B) << "the override is not saved: the part's variant again";
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(EquipmentSaveTest, SavedFieldsOutsideWhatTheGameWritesFailTheReadNamingTheField)
{
    EquipmentContainer container;
    auto glaive = Make("Ember Glaive");
    glaive->Initialize(&unit);
    container.Add(glaive);
    // One good save serves as the base for each row.
    const SerializedData saved = Write(container);

    const struct {
        const char* row;
        // Takes both halves of the save, because an asset sits in the reference list and not in
        // the JSON. The rows index records 0 and 6, so the glaive needs at least seven: indexing a
        // JSON array past its end would add null entries instead of failing.
        std::function<void(nlohmann::json& item, SerializedData& data)> spoil;
        // A part of the expected error text. For slot 14 it names the object, the field and the
        // bad value.
        const char* field;
    } rows[] = {
        {"slot", [](nlohmann::json& item, SerializedData&) { item["info"]["slot"] = 14; }, "info: unknown value of slot: 14"},
        {"slot item", [](nlohmann::json& item, SerializedData&) { item["info"]["slotItem"] = -1; }, "info: unknown value of slotItem: -1"},
        {"asset gone", [](nlohmann::json&, SerializedData& data) { data.references[0] = nullptr; }, "refEquipment"},
        {"asset field missing", [](nlohmann::json& item, SerializedData&) { item.erase("refEquipment"); }, "refEquipment"},
        {"negative uses", [](nlohmann::json& item, SerializedData&) { item["data"]["nbUseInTurn"] = -3; }, "data: nbUseInTurn: -3"},
        {"unknown record tag",
         [](nlohmann::json& item, SerializedData&) { item["data"]["behavioursData"][6]["$type"] = "EquipmentBehaviourSpiritData"; },
         "unknown type \"EquipmentBehaviourSpiritData\""},
        {"behaviour where a record goes",
         [](nlohmann::json& item, SerializedData&) { item["data"]["behavioursData"][6]["$type"] = "EquipmentBehaviourVessant"; },
         "\"EquipmentBehaviourVessant\" does not fit"},
        {"skill where a record goes",
         [](nlohmann::json& item, SerializedData&) { item["data"]["behavioursData"][0]["$type"] = "SkillInstance"; },
         "\"SkillInstance\" does not fit"},
        {"record where the slot record goes",
         [](nlohmann::json& item, SerializedData&) { item["info"]["$type"] = "EquipmentBehaviourVessantData"; },
         "\"EquipmentBehaviourVessantData\" does not fit"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // Copied for each row, so one row's damage does not reach the next.
        SerializedData spoiled = saved;
        nlohmann::json document = nlohmann::json::parse(spoiled.json);
        row.spoil(document["equipments"][0], spoiled);
        // Overwrites the text after the row has run, so a row must edit the parsed item and not
        // the JSON string in the data.
        spoiled.json = document.dump();
        EquipmentContainer loaded;
        const auto read = Read(spoiled, loaded);
        EXPECT_FALSE(read.ok);
        EXPECT_NE(read.error.find(row.field), std::string::npos) << read.error;
        EXPECT_TRUE(loaded.Gets().empty()) << "nothing half-read is kept";
    }
}

TEST_F(EquipmentSaveTest, ALoadedItemGetsRecordsForNewBehavioursAndKeepsRecordsOfGoneOnes)
{
    // What: an item saved before its asset gained the spirit, and one that kept a record of a behaviour since dropped.
    // Actions: remove the spirit record and add a breakable record before saving; save, read, Load.
    // End: a fresh spirit record (warned, naming item and behaviour); the stray record kept and harmless.
    EquipmentContainer container;
    auto glaive = Make("Ember Glaive");
    glaive->Initialize(&unit);
    // Removes the record but leaves the behaviour, which gives the same save as an item written
    // before the behaviour existed.
    glaive->RemoveBehaviourData<EquipmentBehaviourVessantData>();
    auto stray = std::static_pointer_cast<EquipmentBehaviourBreakableData>(
        glaive->GetDefaultData().AddData(EquipmentBehaviourData::Type::Of<EquipmentBehaviourBreakableData>()));
    stray->isBroken = true;
    container.Add(glaive);

    LogCapture log;
    EquipmentContainer loaded;
    ASSERT_TRUE(Read(Write(container), loaded).ok);
    const auto& item = loaded.Gets().front();
    const auto spirit = item->GetData<EquipmentBehaviourVessantData>();
    ASSERT_NE(spirit, nullptr);
    EXPECT_EQ(spirit->spiritLevel, 0);
    // A maximum of 3 comes from the behaviour. A record not tied to its item would answer with the
    // largest int instead.
    EXPECT_EQ(spirit->GetMaxCapacity(), 3) << "the new record is attached to its item";
    EXPECT_EQ(log.Count(LogType::Warning, {"Ember Glaive", "EquipmentBehaviourVessant"}), 1);

    const auto kept = item->GetData<EquipmentBehaviourBreakableData>();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->isBroken);
    // The broken flag counts only together with the breakable behaviour. The charge in the round
    // trip test has both and is refused, while the glaive has just the record and stays usable.
    EXPECT_EQ(item->GetInfo().CanUse(nullptr), ActionErrorConfig::ERROR::NONE) << "the glaive is not breakable";
}

} // namespace
} // namespace EquipmentTests
