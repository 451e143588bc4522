// The commander record: made from a definition, plugging and unplugging parts with their skills
// and modifiers, the energy budget, levels, the skill-tree progress, save and load (older files
// too) and the mission entity built from it.

#include "saves/CampaignFixture.h"
#include "support/LogCapture.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeInitiative.h"
#include "data/Equipment.h"
#include "data/IEquipment.h"
#include "data/IEquipmentInfo.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityContent.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "hub/CustomizationForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeData.h"
#include "hub/SkillTreeNodeSkill.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "saves/SaveDataStarholdTeam.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Cindral::Dungeon::Data::Equipment;
using Cindral::Dungeon::Data::Skill;
using Cindral::Dungeon::Entities::ForgewrightDataBase;
using Cindral::Hub::EntityData;
using Cindral::Hub::ForgewrightData;
using Cindral::Hub::ForgewrightInfo;
using Cindral::Hub::SLOT;
namespace D = Cindral::Dungeon::Data;

class ForgewrightDataTest : public CampaignTest {
protected:
    ForgewrightDataTest()
    {
        cindral->skillTreeConfig = content.Named<Cindral::Hub::SkillTree>("SkillTree_Default");
        cindral->forgewrightDefaultData = content.Named<ForgewrightDataBase>("Forgewright_Aldren");
        for (const char* name : {"ForgewrightInfo_Ember", "ForgewrightInfo_Frost", "ForgewrightInfo_Moss"}) {
            cindral->forgewrightInfos.push_back(content.Named<ForgewrightInfo>(name));
        }
        RegisterAllOf<ForgewrightDataBase>();
        RegisterAllOf<ForgewrightInfo>();
        RegisterAllOf<Equipment>();
        RegisterAllOf<Skill>();
    }

    std::shared_ptr<ForgewrightData> Commander(std::string_view name = "Forgewright_Aldren")
    {
        return std::dynamic_pointer_cast<ForgewrightData>(EntityData::Create(content.Named<ForgewrightDataBase>(name)));
    }
    std::shared_ptr<Equipment> Part(std::string_view name) { return content.Named<Equipment>(name); }
    // A commander with no part plugged.
    std::shared_ptr<ForgewrightData> Bare()
    {
        auto record = Commander();
        const ForgewrightData::Equipments plugged = record->GetCustomizations();
        for (const auto& entry : plugged) record->RemoveCustomization(entry.first);
        return record;
    }
    static std::vector<std::string> SkillNames(ForgewrightData& record)
    {
        std::vector<std::string> names;
        for (const auto& skill : record.GetEquipedSkills()) names.push_back(skill->GetRefSkill() ? skill->GetRefSkill()->name : "?");
        return names;
    }
    static float Value(ForgewrightData& record, int which)
    {
        return which == 0 ? record.attributes.GetValue<D::AttributeDamage>() : record.attributes.GetValue<D::AttributeInitiative>();
    }
};

TEST_F(ForgewrightDataTest, ANewRecordTakesItsDefinitionAndTheNextIdentity)
{
    // Four records made in a row: the definition's names and progression, a fresh sheet, an
    // empty tree progress bound to a copy of the tree, the definition's slot parts plugged in
    // slot order, and the three identities handed out round the list.
    const auto definition = content.Named<ForgewrightDataBase>("Forgewright_Aldren");
    ASSERT_NE(definition, nullptr);
    ASSERT_FALSE(definition->GetSlotEquipments().empty()) << "the shipped commander has slot parts";
    std::vector<std::shared_ptr<ForgewrightData>> made;
    for (int i = 0; i < 4; ++i) made.push_back(Commander());
    const auto& record = *made[0];
    EXPECT_EQ(record.firstname, definition->firstname);
    EXPECT_EQ(record.lastname, definition->lastname);
    EXPECT_EQ(record.GetName(), definition->firstname + " " + definition->lastname);
    EXPECT_EQ(record.level, definition->level);
    EXPECT_EQ(record.xp, definition->xp);
    EXPECT_EQ(record.augmentCapacity, definition->augmentCapacity);
    EXPECT_EQ(record.skillTreePoints, definition->skillTreePoints);
    ASSERT_NE(record.statistics, nullptr);
    EXPECT_EQ(record.statistics->statDeployments, 0);
    EXPECT_NE(record.statistics, made[1]->statistics);
    ASSERT_NE(record.skillTreeData, nullptr);
    ASSERT_NE(record.GetSkillTree(), nullptr);
    EXPECT_EQ(record.GetSkillTree()->GetData(), record.skillTreeData);
    EXPECT_NE(record.GetSkillTree(), cindral->skillTreeConfig);
    std::vector<SLOT> slots;
    for (const auto& item : record.GetEquipments()) {
        if (item->GetInfo().Slot() != SLOT::NONE) slots.push_back(item->GetInfo().Slot());
    }
    std::vector<SLOT> expected;
    for (const auto& [slot, asset] : definition->GetSlotEquipments()) {
        expected.push_back(slot);
        EXPECT_EQ(record.GetCustomization(slot), asset);
        ASSERT_NE(record.GetEquipment(slot), nullptr);
        EXPECT_EQ(record.GetEquipment(slot)->GetRefEquipment(), asset);
    }
    EXPECT_EQ(slots, expected);
    EXPECT_FALSE(record.IsNaked());
    EXPECT_EQ(made[0]->info, cindral->forgewrightInfos[0]);
    EXPECT_EQ(made[1]->info, cindral->forgewrightInfos[1]);
    EXPECT_EQ(made[2]->info, cindral->forgewrightInfos[2]);
    EXPECT_EQ(made[3]->info, cindral->forgewrightInfos[0]);
}

TEST_F(ForgewrightDataTest, TheEnergyBudgetCountsCarrySkillsAndPlugCosts)
{
    // Capacity 4, one carrying skill, a part of cost 2 on the head and one of cost 3 on the arms:
    // 9 in all, 5 used, 4 left, and 7 for whatever goes on the arms instead.
    auto record = Bare();
    record->augmentCapacity = 4;
    const int base = record->GetTotalEnergy();
    EXPECT_EQ(base, 4) << "the shipped skills carry nothing";
    record->AddSkill(content.Named<Skill>("Test Carry Frame"));
    record->AddCustomization(SLOT::HEAD, Part("Test Part Visor"));
    record->AddCustomization(SLOT::ARMS, Part("Test Part Arms"));
    EXPECT_EQ(record->GetTotalEnergy(), 9);
    EXPECT_EQ(record->GetUsedEnergy(), 5);
    EXPECT_EQ(record->GetRemainingEnergy(), 4);
    EXPECT_EQ(record->GetRemainingEnergyForSlot(SLOT::ARMS), 7);
    EXPECT_EQ(record->GetRemainingEnergyForSlot(SLOT::LEGS), 4);
}

TEST_F(ForgewrightDataTest, PluggingIntoAFullSlotTakesTheOldPartItsSkillsAndModifiersOut)
{
    // The arms part gives +2 damage and a skill giving +3 initiative; the light arms part in its
    // place leaves neither; unplugging an empty slot changes nothing; a null part stores nothing.
    auto record = Bare();
    const float damage = Value(*record, 0);
    const float initiative = Value(*record, 1);
    const auto skills = SkillNames(*record);
    record->AddCustomization(SLOT::ARMS, Part("Test Part Arms"));
    EXPECT_FLOAT_EQ(Value(*record, 0), damage + 2.0f);
    EXPECT_FLOAT_EQ(Value(*record, 1), initiative + 3.0f);
    auto withBrace = skills;
    withBrace.push_back("Test Arm Brace");
    EXPECT_EQ(SkillNames(*record), withBrace);

    record->AddCustomization(SLOT::ARMS, Part("Test Part Arms Light"));
    EXPECT_FLOAT_EQ(Value(*record, 0), damage);
    EXPECT_FLOAT_EQ(Value(*record, 1), initiative);
    EXPECT_EQ(SkillNames(*record), skills);
    ASSERT_EQ(record->GetEquipments().size(), 1u);
    EXPECT_EQ(record->GetEquipment(SLOT::ARMS)->GetRefEquipment(), Part("Test Part Arms Light"));

    const std::size_t modifiers = record->attributes.GetModifierList().size();
    record->RemoveCustomization(SLOT::LEGS);
    EXPECT_EQ(record->GetEquipments().size(), 1u);
    EXPECT_EQ(record->attributes.GetModifierList().size(), modifiers);

    LogCapture log;
    record->AddCustomization(SLOT::HEAD, nullptr);
    EXPECT_EQ(record->GetCustomizations().count(SLOT::HEAD), 0u);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning), 1);
    record->AddCustomization(SLOT::HEAD, Part("Test Part Visor"));
    EXPECT_EQ(record->GetCustomization(SLOT::HEAD), Part("Test Part Visor")) << "the slot is still free";
}

TEST_F(ForgewrightDataTest, LevelsNamesLifeNakednessAndTreeProgressEvents)
{
    auto record = Commander();
    record->level = 3;
    record->xp = 40;
    record->skillTreePoints = 0;
    record->AddLevel();
    EXPECT_EQ(record->level, 4);
    EXPECT_EQ(record->xp, 0);
    EXPECT_EQ(record->skillTreePoints, 1);

    record->firstname = "Ida";
    record->lastname = "Venn";
    EXPECT_EQ(record->GetName(), "Ida Venn");
    EXPECT_EQ(record->GetLife(), record->GetMaxLife());
    ForgewrightData lifeless;
    EXPECT_EQ(lifeless.GetMaxLife(), 0);
    EXPECT_EQ(lifeless.GetLife(), 1);

    // Naked below two skills: a bare definition and one with a single skill.
    const auto aldren = content.Named<ForgewrightDataBase>("Forgewright_Aldren");
    for (const std::size_t count : {std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE(count);
        auto copy = std::dynamic_pointer_cast<ForgewrightDataBase>(Cindral::Dungeon::Entities::EntityContent::Copy(*aldren));
        ASSERT_NE(copy, nullptr);
        copy->slotEquipments.clear();
        copy->equipments.clear();
        copy->skills.resize(count);
        auto made = std::dynamic_pointer_cast<ForgewrightData>(EntityData::Create(copy));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->IsNaked(), count < 2);
    }

    int raised = 0;
    record->SetSkillTreeData(std::make_shared<Cindral::Hub::SkillTreeData>());
    record->OnSkillTreeDataChanged.Add([&raised] { ++raised; });
    record->SetSkillTreeData(std::make_shared<Cindral::Hub::SkillTreeData>());
    EXPECT_EQ(raised, 1);
    record->UnlistenSkillTree();
    record->SetSkillTreeData(std::make_shared<Cindral::Hub::SkillTreeData>());
    EXPECT_EQ(raised, 1);
}

TEST_F(ForgewrightDataTest, SaveLoadAndSaveGiveTheSameCommanderBack)
{
    // A commander with a carrying skill bought, two parts plugged, progression and a counted
    // sheet: saved, loaded and saved again it is the same record, byte for byte, with its
    // energy, its attributes and each modifier once.
    auto record = Bare();
    record->AddCustomization(SLOT::HEAD, Part("Test Part Visor"));
    record->AddCustomization(SLOT::ARMS, Part("Test Part Arms"));
    record->level = 2;
    record->xp = 15;
    record->augmentCapacity = 6;
    record->firstname = "Ida";
    record->statistics->statDamageDealt = 12;
    record->statistics->statFoot = 7.5f;
    Hub().team->AddForgewright(record);
    const int total = record->GetTotalEnergy();
    const int used = record->GetUsedEnergy();
    const float damage = Value(*record, 0);
    const std::size_t modifiers = record->attributes.GetModifierList().size();
    const auto skills = SkillNames(*record);

    SaveOk(campaign, TYPE::NORMAL);
    const std::string first = ReadText(MetaFile());
    SaveAndLoad();
    ASSERT_EQ(Hub().team->forgewrightsData.size(), 1u);
    auto& loaded = *Hub().team->forgewrightsData[0];
    EXPECT_EQ(loaded.GetTotalEnergy(), total);
    EXPECT_EQ(loaded.GetUsedEnergy(), used);
    EXPECT_FLOAT_EQ(Value(loaded, 0), damage);
    EXPECT_EQ(loaded.attributes.GetModifierList().size(), modifiers);
    EXPECT_EQ(SkillNames(loaded), skills);
    EXPECT_EQ(loaded.GetCustomization(SLOT::ARMS), Part("Test Part Arms"));
    EXPECT_EQ(loaded.level, 2);
    EXPECT_EQ(loaded.xp, 15);
    EXPECT_EQ(loaded.augmentCapacity, 6);
    EXPECT_EQ(loaded.firstname, "Ida");
    EXPECT_EQ(loaded.statistics->statDamageDealt, 12);
    SaveOk(campaign, TYPE::NORMAL);
    EXPECT_EQ(ReadText(MetaFile()), first);

    // The keys as written.
    const auto hub = nlohmann::json::parse(first);
    const auto& saved = hub["team"]["forgewrightsData"][0];
    for (const char* key : {"guid", "baseData", "attributes", "info", "skillTreePoints", "level", "skillTreeData", "firstname",
                            "lastname", "xp", "augmentCapacity", "statistics", "equipments"}) {
        EXPECT_TRUE(saved.contains(key)) << key;
    }
    ASSERT_TRUE(saved["equipments"].is_array());
    ASSERT_EQ(saved["equipments"].size(), 2u);
    EXPECT_EQ(saved["equipments"][0]["key"], static_cast<int>(SLOT::HEAD));
    for (const char* key : {"statDamageDealt", "statCriticalAttacks", "statEnemiesKilled", "statFoot", "statDamageSuffered",
                            "statDeath", "statCPExtracted", "statEnemiesScanned", "statDodgeAttack", "statArmorBroken",
                            "statDeployments", "statAugmentEquiped", "statPointsRepaired"}) {
        EXPECT_TRUE(saved["statistics"].contains(key)) << key;
    }
}

TEST_F(ForgewrightDataTest, AnOlderCommanderTakesItsDefinitionsValuesAndAPresentKeyIsKept)
{
    // The new keys taken out of a saved commander: it loads with the definition's names,
    // progression and slot parts; an empty list of parts written out stays empty.
    auto record = Commander();
    Hub().team->AddForgewright(record);
    SaveAndEdit([](nlohmann::json& hub) {
        auto& saved = hub["team"]["forgewrightsData"][0];
        for (const char* key : {"firstname", "lastname", "xp", "augmentCapacity", "statistics", "equipments"}) saved.erase(key);
    });
    ASSERT_TRUE(Load().Succeeded());
    const auto definition = content.Named<ForgewrightDataBase>("Forgewright_Aldren");
    auto& loaded = *Hub().team->forgewrightsData[0];
    EXPECT_EQ(loaded.firstname, definition->firstname);
    EXPECT_EQ(loaded.augmentCapacity, definition->augmentCapacity);
    EXPECT_EQ(loaded.GetCustomizations().size(), definition->GetSlotEquipments().size());
    ASSERT_NE(loaded.statistics, nullptr);
    EXPECT_FALSE(loaded.IsNaked());
    // Its model wears the definition's parts: Aldren's forge hood and plated greaves.
    ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
    cindral->customizationForgewright = content.Named<Cindral::Hub::CustomizationForgewright>("CustomizationForgewright_Default");
    app->Scenes().CreateScene("Ship");
    Cindral::Hub::CustomizationForgewrightModel* model = loaded.SpawnModel();
    ASSERT_NE(model, nullptr);
    for (const char* part : {"Hood", "Greaves"}) {
        ASSERT_NE(model->GetGameObject()->FindChild(part), nullptr) << part;
        EXPECT_TRUE(model->GetGameObject()->FindChild(part)->ActiveSelf()) << part;
    }

    SaveAndEdit([](nlohmann::json& hub) { hub["team"]["forgewrightsData"][0]["equipments"] = nlohmann::json::array(); });
    ASSERT_TRUE(Load().Succeeded());
    EXPECT_TRUE(Hub().team->forgewrightsData[0]->GetCustomizations().empty());
}

TEST_F(ForgewrightDataTest, ABrokenCommanderFailsTheLoadNamingTheField)
{
    struct Row {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        const char* field;
    };
    const std::vector<Row> rows{
        {"slot outside the slots", [](nlohmann::json& c) { c["equipments"][0]["key"] = 99; }, "equipments"},
        {"negative level", [](nlohmann::json& c) { c["level"] = -1; }, "level"},
        {"negative experience", [](nlohmann::json& c) { c["xp"] = -5; }, "xp"},
        {"negative capacity", [](nlohmann::json& c) { c["augmentCapacity"] = -2; }, "augmentCapacity"},
        {"endless distance", [](nlohmann::json& c) { c["statistics"]["statFoot"] = 1e999; }, "statFoot"},
    };
    Hub().team->AddForgewright(Commander());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SaveAndEdit([&](nlohmann::json& hub) { row.edit(hub["team"]["forgewrightsData"][0]); });
        const SaveResult result = Load();
        EXPECT_FALSE(result.Succeeded());
        EXPECT_NE(result.error.find(row.field), std::string::npos) << result.error;
    }
}

TEST_F(ForgewrightDataTest, APartNoLongerInTheGameIsLeftOutWithAWarning)
{
    // The visor's reference renamed to a GUID no asset has: the commander loads without it and
    // keeps its arms part.
    auto record = Bare();
    record->AddCustomization(SLOT::HEAD, Part("Test Part Visor"));
    record->AddCustomization(SLOT::ARMS, Part("Test Part Arms"));
    Hub().team->AddForgewright(record);
    SaveOk(campaign, TYPE::NORMAL);
    const std::filesystem::path refs = MetaFile().string() + ".ref";
    nlohmann::json listed = nlohmann::json::parse(ReadText(refs));
    bool renamed = false;
    for (auto& entry : listed["refObjects"]) {
        if (entry["name"] != "Test Part Visor") continue;
        entry["guid"] = "00000000-0000-4000-8000-00000000dead";
        renamed = true;
    }
    ASSERT_TRUE(renamed);
    WriteText(refs, listed.dump());
    LogCapture log;
    ASSERT_TRUE(Load().Succeeded());
    const auto& loaded = *Hub().team->forgewrightsData[0];
    EXPECT_EQ(loaded.GetCustomization(SLOT::HEAD), nullptr);
    EXPECT_EQ(loaded.GetCustomization(SLOT::ARMS), Part("Test Part Arms"));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"slot 1", "equipments"}), 1);
}

TEST_F(ForgewrightDataTest, TheMissionEntityCarriesTheRecordsRawValuesGearAndSkills)
{
    // Maelis with the arms part (its +2 damage is a modifier, not raw): the entity stands on a
    // copy of the default commander with Maelis's raw attributes, names, progression, portraits
    // and parts, and her own skills then the tree's unlocked ones.
    auto record = Commander("Forgewright_Maelis");
    record->AddCustomization(SLOT::ARMS, Part("Test Part Arms"));
    record->level = 5;
    const auto entity = record->GenerateForgewright();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(record->forgewright.lock(), entity);
    EXPECT_EQ(entity->data, record);
    EXPECT_EQ(entity->RefData(), cindral->forgewrightDefaultData);
    const auto& working = entity->baseData;
    ASSERT_NE(working, nullptr);
    ASSERT_NE(working, cindral->forgewrightDefaultData);
    const auto maelis = content.Named<ForgewrightDataBase>("Forgewright_Maelis");
    EXPECT_EQ(working->damage, static_cast<int>(record->attributes.GetRawValue<D::AttributeDamage>()));
    EXPECT_EQ(working->damage, maelis->damage);
    EXPECT_EQ(working->life.hpMax, static_cast<int>(record->attributes.GetRawValue<D::AttributeHPMax>()));
    EXPECT_EQ(working->firstname, maelis->firstname);
    EXPECT_EQ(working->level, 5);
    EXPECT_EQ(working->sprAvatar, record->info->avatarEnabled);
    EXPECT_EQ(working->movementSpeed, cindral->forgewrightDefaultData->movementSpeed);
    EXPECT_EQ(working->GetSlotEquipments().at(SLOT::ARMS), Part("Test Part Arms"));
    EXPECT_EQ(working->skills, maelis->skills);

    // With no identity to give (none in the library), the unit keeps the default commander's
    // portraits, with one warning naming the record.
    cindral->forgewrightInfos.clear();
    auto bare = Commander("Forgewright_Maelis");
    ASSERT_EQ(bare->GetInfo(), nullptr);
    LogCapture log;
    const auto plain = bare->GenerateForgewright();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->baseData->sprAvatar, cindral->forgewrightDefaultData->sprAvatar);
    EXPECT_EQ(plain->baseData->matAvatar, cindral->forgewrightDefaultData->matAvatar);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"no identity"}), 1) << log.Text();
}

} // namespace
} // namespace SaveTests

namespace SaveTests {
namespace {

// What is tested: a bought skill-tree node reaches the commander's mission unit.
// Actions: Aldren buys the node of Melee Protocol; a second Aldren, made while the library had
//   no tree (as content read before it), takes that progress; both build their mission entity
//   and make its run-time skills, as its spawn does.
// Expected: both entities carry Melee Protocol among their skills, after Aldren's own.
TEST_F(ForgewrightDataTest, ABoughtNodesSkillReachesTheMissionUnitEvenWhenTheTreeCameLater)
{
    const auto charge = content.Named<Skill>("Melee Protocol");
    ASSERT_NE(charge, nullptr);
    auto buyer = Commander();
    ASSERT_NE(buyer->GetSkillTree(), nullptr);
    Cindral::Hub::SkillTreeNodeSkill* node = nullptr;
    for (const auto& branch : buyer->GetSkillTree()->branches) {
        for (const auto& each : branch->nodes) {
            auto* granting = dynamic_cast<Cindral::Hub::SkillTreeNodeSkill*>(each.get());
            if (granting && granting->skill == charge) node = granting;
        }
    }
    ASSERT_NE(node, nullptr) << "the tree sells Melee Protocol";
    node->AddPoint();

    const auto tree = cindral->skillTreeConfig;
    cindral->skillTreeConfig = nullptr;
    auto late = Commander();
    cindral->skillTreeConfig = tree;
    ASSERT_EQ(late->GetSkillTree(), nullptr) << "made without a tree";
    late->skillTreeData = buyer->skillTreeData;

    for (const auto& record : {buyer, late}) {
        const auto entity = record->GenerateForgewright();
        ASSERT_NE(entity, nullptr);
        ASSERT_FALSE(entity->baseData->skills.empty());
        EXPECT_EQ(entity->baseData->skills.back(), charge);
        entity->baseData->Create();
        bool carried = false;
        for (const auto& skill : entity->baseData->GetSkills()) carried = carried || (skill && skill->GetRefSkill() == charge);
        EXPECT_TRUE(carried) << "the unit's run-time skills";
    }
}

} // namespace
} // namespace SaveTests
