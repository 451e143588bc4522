/*
 * Checks how hub unit records are built from definitions, what name, cost and health they report,
 * and how a commander's record drives its model and fills a team slot. Definitions are looked up
 * by type and name in the content registry, EntityData::Create turns them into records, and the
 * assertions read the records' getters. Where a test depends on the library object or the team in
 * the save, it fills those fields before the call under test. The model and slot tests build a
 * small scene of their own, and the model test ticks the app by hand because part of the spawn
 * happens frames later.
 */
#include "saves/CampaignFixture.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/CindralLibrary.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "hub/CustomizationForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/StarholdTeamSlot.h"
#include "localization/I2LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarholdTeam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Cindral::Hub {
namespace {

using Dungeon::Entities::EntityControllableDataBase;
using KIND = Dungeon::Entities::EntityDataBase::TYPE;

class HubUnitRecordTest : public SaveTests::CampaignTest {
protected:
    // The cast gives null, not an exception, when the entry found is of another kind.
    std::shared_ptr<EntityControllableDataBase> Definition(std::string_view type, std::string_view name)
    {
        return std::dynamic_pointer_cast<EntityControllableDataBase>(content.registry.FindByName(type, name));
    }
    std::shared_ptr<ForgewrightData> Commander(std::string_view name)
    {
        return std::dynamic_pointer_cast<ForgewrightData>(EntityData::Create(Definition("ForgewrightDataBase", name)));
    }

    // Constructed after the base fixture, so whatever the base constructor logs is not captured;
    // counts cover one test.
    LogCapture log;
};

TEST_F(HubUnitRecordTest, RecordsNameThemselvesAndCostTheCognitionTheirKindReads)
{
    const struct {
        const char* type;
        const char* definition;
        int cognition;
    } cases[] = {
        {"ForgewrightDataBase", "Forgewright_Aldren", 0},
        {"DrudgeDataBase", "Troop_Drudge", 1},
        {"HalvanniRangerDataBase", "Troop_HalvanniRanger", 2},
    };
    for (const auto& c : cases) {
        // The ASSERT checks below leave the whole test, so a failing row also skips the rows after
        // it; the trace names the row.
        SCOPED_TRACE(c.definition);
        const auto definition = Definition(c.type, c.definition);
        ASSERT_TRUE(definition);
        const auto record = EntityData::Create(definition);
        ASSERT_TRUE(record);
        // A commander goes by its names; a troop by its kind's translated name.
        const auto* commander = dynamic_cast<const Dungeon::Entities::ForgewrightDataBase*>(definition.get());
        EXPECT_EQ(record->GetName(), commander ? commander->firstname + " " + commander->lastname
                                               : Boot::I2LocalizationManager::TranslateAndFormat(definition->unitName, {}));
        // Catches the case where both sides of the comparison above are empty and therefore equal.
        EXPECT_FALSE(record->GetName().empty());
        EXPECT_EQ(record->GetDeploymentCognitionCost(), c.cognition);
    }
    // Without a definition both names are empty, so only the space that joins them remains.
    ForgewrightData bare;
    EXPECT_EQ(bare.GetName(), " ");
    EXPECT_EQ(bare.GetDeploymentCognitionCost(), 0);
}

TEST_F(HubUnitRecordTest, DefaultRecordsComeFromTheLibraryAndAKindWithoutADefaultMakesNone)
{
    cindral->drudgeDefaultData = std::dynamic_pointer_cast<Dungeon::Entities::DrudgeDataBase>(Definition("DrudgeDataBase", "Troop_Drudge"));
    const auto drudge = EntityData::CreateDefault(KIND::DRUDGE);
    ASSERT_TRUE(drudge);
    // Compares pointers: the record must refer to the library's own definition, not to an equal
    // copy.
    EXPECT_EQ(drudge->baseData, cindral->drudgeDefaultData);

    EXPECT_EQ(EntityData::CreateDefault(KIND::VEXIL_WARRIOR), nullptr);
    // The count spans the whole test, so the successful drudge call above must not have logged
    // this error either.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"EntityData::CreateDefault"}), 1);
}

TEST_F(HubUnitRecordTest, ACommanderIsNakedBelowTwoSkillsAndShowsItsHealthMaximum)
{
    // Armed by their definitions: Aldren's and Tovan's skills; naked when Aldren's names one.
    const auto aldren = Commander("Forgewright_Aldren");
    ASSERT_TRUE(aldren);
    EXPECT_FALSE(aldren->IsNaked());
    const auto tovan = Commander("Forgewright_Tovan");
    ASSERT_TRUE(tovan);
    EXPECT_FALSE(tovan->IsNaked());
    const auto definition = Definition("ForgewrightDataBase", "Forgewright_Aldren");
    // A copy, not a reference, so the resize below leaves it intact.
    const auto kept = definition->skills;
    definition->skills.resize(1);
    const auto single = Commander("Forgewright_Aldren");
    // Restored before the assertion, so a failure cannot leave the definition cut short. The
    // record must still read as naked afterwards, which means it took its skills when it was
    // created.
    definition->skills = kept;
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->IsNaked());

    // Between missions the hub shows the health maximum of the record, and never less than 1.
    EXPECT_EQ(aldren->GetLife(), aldren->GetMaxLife());
    EXPECT_EQ(ForgewrightData().GetLife(), 1);
}

// Adds nothing to Component; it only gives the test an object to start routines on.
class RoutineHost : public Brasswick::Engine::Component {};

TEST_F(HubUnitRecordTest, TheModelSpawnsUnderItsParentAtOnceAndRefreshesTwoFramesLater)
{
    cindral->customizationForgewright = content.Named<CustomizationForgewright>("CustomizationForgewright_Default");
    ASSERT_TRUE(cindral->customizationForgewright);
    ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
    Brasswick::Engine::Scene* scene = app->Scenes().CreateScene("Ship");
    Brasswick::Engine::GameObject* stand = scene->CreateGameObject("Stand");
    auto* host = stand->AddComponent<RoutineHost>();
    const auto aldren = Commander("Forgewright_Aldren");
    ASSERT_TRUE(aldren);

    host->StartRoutine(aldren->SpawnForgewright(&stand->GetTransform()));
    // No tick has run yet, so the routine must set the model before its first wait.
    CustomizationForgewrightModel* model = aldren->model.Get();
    ASSERT_NE(model, nullptr) << log.Text();
    EXPECT_EQ(model->GetTransform()->Parent(), &stand->GetTransform());
    EXPECT_TRUE(model->GetGameObject()->ActiveInHierarchy());
    // Aldren wears the forge hood; a preview of the bare head stays until the refresh that
    // comes two frames after the spawn puts the hood back.
    const auto hood = [&] {
        // A missing hood and an inactive one both give false.
        const Brasswick::Engine::GameObject* object = model->GetGameObject()->FindChild("Hood");
        return object && object->ActiveSelf();
    };
    EXPECT_TRUE(hood());
    model->Show(SLOT::HEAD, SLOT_ITEM::DEFAULT, EQUIPMENT::NONE, Dungeon::Data::EQUIPMENT_LEVEL::LVL_1, nullptr);
    // The refresh is still pending here: after the first tick the head stays bare, and after the
    // third the hood is back.
    app->Tick();
    EXPECT_FALSE(hood());
    app->Tick();
    app->Tick();
    EXPECT_TRUE(hood());

    // A second spawn replaces the first model.
    host->StartRoutine(aldren->SpawnForgewright(&stand->GetTransform()));
    app->Tick();
    EXPECT_NE(aldren->model.Get(), nullptr);
    // Only the addresses are compared; the old pointer is not dereferenced, since its model may be
    // gone.
    EXPECT_NE(aldren->model.Get(), model);
}

TEST_F(HubUnitRecordTest, ATeamSlotTakesTheTeamsCommanderAtItsIndexAndCleaningHidesItsModel)
{
    const auto aldren = Commander("Forgewright_Aldren");
    Hub().team->forgewrightsData = {aldren};
    Brasswick::Engine::Scene* scene = app->Scenes().CreateScene("Ship");
    Brasswick::Engine::GameObject* object = scene->CreateGameObject("Slot");
    auto* slot = object->AddComponent<StarholdTeamSlot>();
    EXPECT_EQ(slot->ForgewrightIndex(), -1);
    // Switched off first, so the check after Init(0) proves that Init activates the object.
    object->SetActive(false);

    slot->Init(0);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(slot->GetForgewrightData(), aldren);
    // The team holds one commander, so index 1 is past its end: the slot keeps the index but has
    // no commander.
    slot->Init(1);
    EXPECT_FALSE(slot->HasForgewright());
    EXPECT_EQ(slot->ForgewrightIndex(), 1);

    slot->Init(0);
    Brasswick::Engine::GameObject* modelObject = scene->CreateGameObject("Model");
    // Attached by hand instead of spawned, so Clean has a model to hide.
    aldren->model = modelObject->AddComponent<CustomizationForgewrightModel>();
    slot->Clean();
    EXPECT_FALSE(modelObject->ActiveSelf());
    // Clean hides the model's object but leaves the slot's own object active.
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(slot->ForgewrightIndex(), -1);
    EXPECT_FALSE(slot->HasForgewright());
    slot->Clean();  // an empty slot cleans quietly
}

} // namespace
} // namespace Cindral::Hub
