#include "CommanderFixture.h"

#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "entities/CindralLibrary.h"
#include "entities/Forgewright.h"
#include "entities/KyrathiForgewright.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "helpers/Search.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "saves/SaveTypes.h"
#include "saves/SavedEntity.h"
#include "tasks/buffs/TaskEntitySpawnForgewright.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Hub::CustomizationForgewrightModel;
using Cindral::Hub::ForgewrightData;

// Commanders spawned only: these tests read what the spawn itself leaves.
class CommanderTest : public EntityTests::CommanderFixture {
protected:
    template <class E>
    std::shared_ptr<E> Spawn(const char* definition)
    {
        return CommanderFixture::Spawn<E>(definition, false);
    }
};

// The commander's name is first name, a blank and last name, the blank kept when the last name
// is empty; its player-side answers are those of no troop.
TEST_F(CommanderTest, TheNameJoinsFirstAndLastNameAndTheCommanderIsNoTroop)
{
    const struct {
        const char* first;
        const char* last;
        const char* name;
    } cases[] = {{"Aldren", "Vask", "Aldren Vask"}, {"Aldren", "", "Aldren "}};
    for (const auto& c : cases) {
        auto commander = std::make_shared<Forgewright>();
        commander->RefData(content->Named<ForgewrightDataBase>("Forgewright_Aldren"));
        commander->Setup();
        commander->baseData->firstname = c.first;
        commander->baseData->lastname = c.last;
        EXPECT_EQ(commander->GetName(), c.name);
        EXPECT_EQ(static_cast<IEntityControllable&>(*commander).GetName(), c.name);
        const IEntityCindral& cindral = *commander;
        EXPECT_FALSE(cindral.IsTroop());
        EXPECT_FALSE(cindral.IsHalvanni());
        EXPECT_EQ(cindral.GetCognitionDeploymentCost(), 0);
    }
}

// A commander spawned without a record gets a new commander record of its definition.
TEST_F(CommanderTest, ACommanderWithoutARecordMakesOneOnItsDataSetup)
{
    auto commander = Spawn<Forgewright>("Forgewright_Aldren");
    ASSERT_NE(commander->GetNodeComponent(), nullptr);
    ASSERT_NE(commander->data, nullptr);
    EXPECT_EQ(commander->data->baseData, commander->GetRefData()) << "saved as the content asset";
    EXPECT_EQ(commander->data->skillTreePoints, 1);
    EXPECT_EQ(commander->GetNodeComponent()->GetEntity(), commander.get());

    auto kept = std::make_shared<ForgewrightData>();
    auto second = std::make_shared<Forgewright>();
    second->data = kept;
    second->RefData(content->Named<ForgewrightDataBase>("Forgewright_Aldren"));
    auto routine = static_cast<IEntity&>(*second).Spawn();
    while (routine.MoveNext()) app->Tick();
    EXPECT_EQ(second->data, kept) << "a record already there is kept";

    // Without a definition no commander record can be made: the set-up stops, naming the
    // commander, before any node is bound.
    Forgewright bare;
    try {
        bare.SetupData();
        ADD_FAILURE() << "a commander without a record source was set up";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Forgewright (no definition): no commander record"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(bare.data, nullptr);
    EXPECT_EQ(bare.GetNodeComponent(), nullptr);
}

// The cosmetic model of a spawned commander.
// Spawn the commander, build its model, give it a new item, refresh, then clean.
// The model sits on the commander as its pivot; the refresh shows the item on the same model.
TEST_F(CommanderTest, TheModelIsBuiltOnTheCommanderAndRefreshedInPlace)
{
    auto commander = Spawn<Forgewright>("Forgewright_Aldren");
    NodeForgewright* unit = commander->GetNodeComponent();
    ASSERT_NE(unit, nullptr);
    CustomizationForgewrightModel* model = commander->SpawnModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(unit->model, model);
    EXPECT_EQ(model->GetTransform()->Parent(), &commander->refEntity()->GetTransform());
    EXPECT_EQ(model->GetTransform()->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(model->GetTransform()->Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(unit->Get()->GetPivot(), model->GetGameObject());
    // Dressed by the record's slot parts: Aldren's forge hood over the bare head.
    Brasswick::Engine::GameObject* root = model->GetGameObject();
    ASSERT_NE(root->FindChild("Hood"), nullptr);
    EXPECT_TRUE(root->FindChild("Hood")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("Head")->ActiveSelf());

    auto item = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(
        content->Named<Cindral::Dungeon::Data::Equipment>("Talvic Flamer"), false);
    item->GetInfo().Slot(Cindral::Hub::SLOT::WEAPON_RIGHT);
    unit->Record().equipments.Add(item);
    commander->RefreshModel();
    EXPECT_EQ(unit->model, model) << "not rebuilt";
    Brasswick::Engine::GameObject* flamer = root->FindChild("WeaponMount_R/ForgewrightWeaponProps/TALVIC_FLAMER_LVL_1");
    ASSERT_NE(flamer, nullptr);
    EXPECT_TRUE(flamer->ActiveSelf()) << "the flamer's second tier shows its first tier's piece";
    EXPECT_NE(flamer->FindChild("POINT_VFX_TALVIC_FLAMER_LVL_1_WEAPON_RIGHT"), nullptr) << "its muzzle named after its hand";

    commander->CleanObjects();
    EXPECT_TRUE(root->FindChild("Head")->IsDestroyPending());
    EXPECT_TRUE(root->FindChild("WeaponMount_R/ForgewrightWeaponProps/PYRELANCE_LVL_1")->IsDestroyPending());
    EXPECT_FALSE(flamer->IsDestroyPending());
    EXPECT_FALSE(root->FindChild("Hood")->IsDestroyPending());
}

// The commander's spawn task.
// Run it for a commander and its record, a frame per yield, as the routine stack runs it; then for
// a second commander without a record.
// The commander stands shown with its model refreshed and cleaned, named by the commanders' own
// counter (the generic counter untouched), and carries its record's GUID; without a record the
// node's field keeps what its data had.
TEST_F(CommanderTest, TheSpawnTaskBuildsTheModelAndLinksTheRecord)
{
    using Cindral::Dungeon::Buffs::Tasks::TaskEntitySpawn;
    using Cindral::Dungeon::Buffs::Tasks::TaskEntitySpawnForgewright;
    auto definition = content->Named<ForgewrightDataBase>("Forgewright_Aldren");
    auto record = std::dynamic_pointer_cast<ForgewrightData>(Cindral::Hub::EntityData::Create(definition));
    ASSERT_NE(record, nullptr);
    auto commander = std::make_shared<Forgewright>();
    commander->RefData(definition);
    const int commanders = TaskEntitySpawn<Forgewright>::index;
    const int generic = TaskEntitySpawn<IEntity>::index;
    auto task = std::make_shared<TaskEntitySpawnForgewright>(commander, glm::vec3(2.0f, 0.0f, 3.0f), nullptr, false, record);
    auto routine = task->Execute();
    Run(routine);
    EXPECT_EQ(commander->data, record);
    NodeForgewright* unit = commander->GetNodeComponent();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->model, nullptr);
    // Dressed in the record's parts, then cleaned of every piece it does not show.
    Brasswick::Engine::GameObject* root = unit->model->GetGameObject();
    ASSERT_NE(root->FindChild("Hood"), nullptr);
    EXPECT_TRUE(root->FindChild("Hood")->ActiveSelf());
    const Brasswick::Engine::GameObject* head = root->FindChild("Head");
    EXPECT_TRUE(!head || head->IsDestroyPending()) << "then cleaned";
    EXPECT_EQ(unit->Record().entityDataGuid, record->GetGuid());
    EXPECT_TRUE(commander->refEntity()->ActiveSelf());
    EXPECT_EQ(commander->refEntity()->GetTransform().Position(), glm::vec3(2.0f, 0.0f, 3.0f));
    const std::string suffix = " " + std::to_string(commanders);
    const std::string name = commander->refEntity()->Name();
    EXPECT_TRUE(name.size() > suffix.size() && name.ends_with(suffix)) << name;
    EXPECT_EQ(TaskEntitySpawn<Forgewright>::index, commanders + 1);
    EXPECT_EQ(TaskEntitySpawn<IEntity>::index, generic);

    auto unrecorded = std::make_shared<Forgewright>();
    unrecorded->RefData(definition);
    unrecorded->data = std::make_shared<ForgewrightData>();
    auto second = std::make_shared<TaskEntitySpawnForgewright>(unrecorded, glm::vec3(0.0f), nullptr, false, nullptr);
    auto secondRoutine = second->Execute();
    Run(secondRoutine);
    NodeForgewright* secondUnit = unrecorded->GetNodeComponent();
    ASSERT_NE(secondUnit, nullptr);
    EXPECT_TRUE(secondUnit->Record().entityDataGuid.IsEmpty()) << "no record, no link";
    EXPECT_EQ(TaskEntitySpawn<Forgewright>::index, commanders + 2);
}

// The sect's commander spawns as any unit does.
TEST_F(CommanderTest, TheSectCommanderSpawnsLikeAnyUnit)
{
    auto sect = Spawn<KyrathiForgewright>("KyrathiForgewright_Default");
    ASSERT_NE(sect->GetNodeComponent(), nullptr);
    EXPECT_EQ(sect->GetNodeComponent()->GetEntity(), sect.get());
    EXPECT_EQ(sect->GetName(), "Units/KyrathiForgewright");
}

// A saved commander entity carries its record, and reads it back only as a commander record.
TEST_F(CommanderTest, ASavedCommanderRecordReadsBackOnlyAsACommanderRecord)
{
    auto commander = std::make_shared<Forgewright>();
    commander->RefData(content->Named<ForgewrightDataBase>("Forgewright_Aldren"));
    commander->data = std::make_shared<ForgewrightData>();
    commander->data->skillTreePoints = 4;
    Cindral::Saves::SavedEntity saved(commander);
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Brasswick::Engine::SerializedData out;
    ASSERT_TRUE(serializer.Serialize(saved, out).ok);

    Cindral::Saves::SavedEntity read;
    auto result = serializer.Deserialize(out.json, out.references, read);
    ASSERT_TRUE(result.ok) << result.error;
    auto restored = read.GetEntity<Forgewright>();
    ASSERT_NE(restored, nullptr);
    ASSERT_NE(restored->data, nullptr);
    EXPECT_EQ(restored->data->skillTreePoints, 4);

    const struct {
        const char* what;
        const char* type;
    } tampered[] = {{"a troop record", "DrudgeData"}, {"a record of no unit", "MissionData"}, {"an unknown class", "Nothing"}};
    for (const auto& c : tampered) {
        SCOPED_TRACE(c.what);
        nlohmann::json document = nlohmann::json::parse(out.json);
        nlohmann::json* data = nullptr;
        // The record sits under the root (the root may wrap the saved entity).
        std::function<void(nlohmann::json&)> find = [&](nlohmann::json& node) {
            if (!node.is_object()) return;
            if (node.contains("data") && node["data"].is_object() && node["data"].contains("$type")) data = &node["data"];
            for (auto& [key, value] : node.items()) find(value);
        };
        find(document);
        ASSERT_NE(data, nullptr) << out.json;
        (*data)["$type"] = c.type;
        Cindral::Saves::SavedEntity wrong;
        result = serializer.Deserialize(document.dump(), out.references, wrong);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("data"), std::string::npos) << result.error;
        EXPECT_EQ(wrong.entity, nullptr);
    }
}

} // namespace
