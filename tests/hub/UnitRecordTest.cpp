/*
 * Turns unit definitions from the game content into runtime records and checks the kind, identity
 * and save behaviour of each. The tests look a definition up by type and name, hand it to
 * EntityData::Create, then send the record through the save serializer and compare the copy with
 * the first. Troop blueprints are checked twice: as loaded from the game content, and from a small
 * folder written by the test to show which kinds are refused. The captured log is part of the
 * result, since a refusal must also be reported.
 */
#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/EntityControllableDataBase.h"
#include "hub/BrulgothData.h"
#include "hub/DrudgeData.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/HalvanniRangerData.h"
#include "hub/HalvanniRangerMeleeData.h"
#include "hub/HalvanniVanguardData.h"
#include "hub/HalvanniVanguardMeleeData.h"
#include "hub/MorvaneInflitratorData.h"
#include "hub/MorvaneThrandelData.h"
#include "hub/TroopBlueprint.h"
#include "hub/UlmarothRobotData.h"
#include "saves/SaveTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Cindral::Hub {
namespace {

using Dungeon::Entities::EntityControllableDataBase;
using TYPE = Dungeon::Entities::EntityDataBase::TYPE;

// Being a plain function, each instance fits the same pointer type in the case table. The pointer
// form of dynamic_cast gives null on a mismatch instead of throwing; a class derived from T would
// also pass.
template <class T>
bool IsA(const EntityData& record)
{
    return dynamic_cast<const T*>(&record) != nullptr;
}

class UnitRecordTest : public ::testing::Test {
protected:
    // Null when the name is not found or the definition is of another class, so callers assert on
    // the result before relying on it.
    std::shared_ptr<EntityControllableDataBase> Definition(std::string_view type, std::string_view name)
    {
        return std::dynamic_pointer_cast<EntityControllableDataBase>(content.registry.FindByName(type, name));
    }

    // Declared before the content so that it exists while the content is built and is destroyed
    // after it.
    LogCapture log;
    GameContent content;
};

TEST_F(UnitRecordTest, EachPlayerUnitKindMakesItsOwnRecordWithAFreshGuidThatSurvivesACopy)
{
    const struct {
        const char* type;
        const char* definition;
        bool (*isKind)(const EntityData&);
    } cases[] = {
        {"ForgewrightDataBase", "Forgewright_Aldren", IsA<ForgewrightData>},
        {"DrudgeDataBase", "Troop_Drudge", IsA<DrudgeData>},
        {"HalvanniRangerDataBase", "Troop_HalvanniRanger", IsA<HalvanniRangerData>},
        {"HalvanniRangerMeleeDataBase", "Troop_HalvanniRangerMelee", IsA<HalvanniRangerMeleeData>},
        {"HalvanniVanguardDataBase", "Troop_HalvanniVanguard", IsA<HalvanniVanguardData>},
        {"HalvanniVanguardMeleeDataBase", "Troop_HalvanniVanguardMelee", IsA<HalvanniVanguardMeleeData>},
        {"BrulgothDataBase", "Troop_Brulgoth", IsA<BrulgothData>},
        {"UlmarothRobotDataBase", "Troop_UlmarothRobot", IsA<UlmarothRobotData>},
        {"MorvaneInfiltratorDataBase", "Troop_MorvaneInfiltrator", IsA<MorvaneInflitratorData>},
        {"MorvaneThrandelDataBase", "Troop_MorvaneThrandel", IsA<MorvaneThrandelData>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        const auto definition = Definition(c.type, c.definition);
        ASSERT_TRUE(definition);
        std::shared_ptr<EntityData> record = EntityData::Create(definition);
        ASSERT_TRUE(record);
        EXPECT_TRUE(c.isKind(*record));
        EXPECT_EQ(record->baseData, definition);
        EXPECT_FALSE(record->GetGuid().IsEmpty());
        // A second record from the same definition must differ, so the guid belongs to the record
        // and not to its definition.
        EXPECT_NE(EntityData::Create(definition)->GetGuid(), record->GetGuid());

        // The save store writes and reads records through its own type list.
        std::shared_ptr<EntityData> copy;
        const auto result = Saves::SaveTypes::GetSerializer().Copy(record, copy);
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_TRUE(copy);
        EXPECT_TRUE(c.isKind(*copy));
        EXPECT_EQ(copy->GetGuid(), record->GetGuid());
        // Compares pointers: the copy must refer to the same loaded definition, not to a duplicate
        // with equal values.
        EXPECT_EQ(copy->baseData, definition);
    }
    const auto commander = std::dynamic_pointer_cast<ForgewrightData>(
        EntityData::Create(Definition("ForgewrightDataBase", "Forgewright_Aldren")));
    ASSERT_TRUE(commander);
    EXPECT_EQ(commander->skillTreePoints, 1);
    // The log is not cleared in this test, so the zero covers every create and copy above.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
}

TEST_F(UnitRecordTest, AKindWithoutARecordOrNoDefinitionMakesNoneAndSaysSo)
{
    const std::shared_ptr<EntityControllableDataBase> cases[] = {Definition("VexilWarriorDataBase", "Vexil Warrior"), nullptr};
    // Without this, a failed lookup would turn the first case into a second null case and prove
    // nothing about kinds.
    ASSERT_TRUE(cases[0]);
    for (const auto& definition : cases) {
        // Each case then counts its own message; otherwise the second pass would find two.
        log.entries.clear();
        EXPECT_EQ(EntityData::Create(definition), nullptr);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"An entity data has to be created"}), 1);
    }
}

TEST_F(UnitRecordTest, TroopBlueprintsHoldTheirKindTierTroopAndRequirementAndRefuseOtherKinds)
{
    const auto veteran = content.Named<TroopBlueprint>("TroopBlueprint_RangerVeteran");
    ASSERT_TRUE(veteran);
    EXPECT_EQ(veteran->type, TYPE::HALVANNI_RANGER);
    EXPECT_EQ(veteran->tier, 2);
    // Pointer equality again: references between definitions must resolve to the very objects the
    // registry holds.
    EXPECT_EQ(veteran->troop, Definition("HalvanniRangerDataBase", "Troop_HalvanniRangerVeteran"));
    EXPECT_EQ(veteran->requireTroop, content.Named<TroopBlueprint>("TroopBlueprint_Ranger"));
    EXPECT_EQ(content.Named<TroopBlueprint>("TroopBlueprint_Ranger")->requireTroop, nullptr);

    DefinitionFolder folder;
    folder.Write("TroopBlueprint", "Drudges", R"("troopType": 3, "tier": 1)");
    folder.Write("TroopBlueprint", "Commanders", R"("troopType": 1, "tier": 1)");
    folder.Write("TroopBlueprint", "Mites", R"("troopType": 17, "tier": 1)");
    folder.Write("TroopBlueprint", "Kindless", R"("tier": 1)");
    folder.Load();
    // The accepted file shows that the folder loads at all, so the nulls below come from refusal.
    EXPECT_NE(folder.registry.FindByName<TroopBlueprint>("Drudges"), nullptr);
    for (const char* name : {"Commanders", "Mites", "Kindless"}) {
        EXPECT_EQ(folder.registry.FindByName<TroopBlueprint>(name), nullptr) << name;
        EXPECT_TRUE(folder.ErrorNames(name)) << name;
    }
    // A kind that is present but refused is reported with its number.
    EXPECT_TRUE(folder.ErrorNames("troopType 17 is not a troop kind"));
}

} // namespace
} // namespace Cindral::Hub
