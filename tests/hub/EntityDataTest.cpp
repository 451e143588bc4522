/*
 * Checks how a hub record is built from an entity definition: its attributes, run-time skills and
 * items, display name, deployment cost and the dungeon entity it creates. The fixture holds a
 * drudge warden and a commander definition, makes records from them with EntityData::Create, and
 * can put a warden record into the current deployment so that it travels through a save slot. The
 * save tests go one step deeper: they save, edit the troop's JSON on disk, load again, then look
 * at the record that the campaign now holds. Two tests at the end run without the campaign
 * fixture, one of them on identity definitions instead of records.
 */
#include "saves/CampaignFixture.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeCognitionPointCollect.h"
#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeDodge.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeLumivellRadius.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/AttributeMovementSpeed.h"
#include "data/AttributePiercing.h"
#include "data/Equipment.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "entities/Brulgoth.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/Forgewright.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/HalvanniRangerMelee.h"
#include "entities/HalvanniVanguard.h"
#include "entities/HalvanniVanguardMelee.h"
#include "entities/MorvaneInfiltrator.h"
#include "entities/MorvaneThrandel.h"
#include "entities/UlmarothRobot.h"
#include "hub/Deployment.h"
#include "hub/DrudgeData.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTeam.h"
#include "support/DefinitionFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Brasswick::Engine::LogType;
using Cindral::Dungeon::Entities::EntityControllableDataBase;
using Cindral::Dungeon::Entities::IEntityCindral;
using Cindral::Hub::EntityData;
using Cindral::Hub::ForgewrightData;
namespace D = Cindral::Dungeon::Data;
namespace E = Cindral::Dungeon::Entities;
using json = nlohmann::json;

// The names of the skill assets a record's run-time skills were made from, in order.
std::vector<std::string> SkillNames(const std::vector<std::shared_ptr<D::ISkill>>& skills)
{
    std::vector<std::string> names;
    // A missing skill, or one without its asset, still adds an entry, so positions stay aligned
    // with the list and a failed comparison prints "(none)" where the gap is.
    for (const auto& skill : skills) names.push_back(skill && skill->GetRefSkill() ? skill->GetRefSkill()->name : "(none)");
    return names;
}

// Works as SkillNames does, for items: one name per entry in list order, with "(none)" for an
// entry that is null or has no reference equipment.
std::vector<std::string> EquipmentNames(const std::vector<std::shared_ptr<D::IEquipment>>& items)
{
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item && item->GetRefEquipment() ? item->GetRefEquipment()->name : "(none)");
    return names;
}

// The drudge warden's reference skill gives its owner +2 damage; its breaching charge grants
// the breach skill.
const std::vector<std::string> kWardenSkills{"Tempered Grip", "Breach"};
const std::vector<std::string> kWardenItems{"Breaching Charge"};

// Adds two ready definitions to the campaign fixture, plus helpers that carry one troop through
// the slot. The helpers assume that the troop is the first entry of the deployment's troopResult,
// so a test that puts other troops before it would read and edit the wrong one.
class EntityDataTest : public CampaignTest {
protected:
    // The definitions are found by the member initialisers below, which run before this body, so
    // both pointers are set by the time they are registered. Registration comes before
    // BuildDataBase so that the built database covers them.
    EntityDataTest()
    {
        Register(warden);
        Register(aldren);
        database.BuildDataBase();
    }

    // Looks the asset up by type and name and casts it to T. A missing asset or a wrong class
    // gives null and a non-fatal failure, so callers that go on to use the pointer should assert
    // it first.
    template <class T = EntityControllableDataBase>
    std::shared_ptr<T> Definition(std::string_view type, std::string_view name)
    {
        auto found = std::dynamic_pointer_cast<T>(content.registry.FindByName(type, name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // The warden as the only troop of the current run's results, written into the slot.
    std::shared_ptr<EntityData> SaveWardenInARun()
    {
        // The record is returned so that a test can compare it with what a later load puts in its
        // place. It sits in the pair's first half, which the save writes as "key"; the second half
        // is left empty.
        auto record = EntityData::Create(warden);
        Hub().currentDeployment = std::make_shared<Cindral::Hub::Deployment>();
        Hub().currentDeployment->troopResult = {{record, {}}};
        SaveOk(campaign, TYPE::NORMAL);
        return record;
    }
    // Reads the file anew on each call, so it shows what the last save wrote and not what is in
    // memory. A path that is absent comes back as a null value instead of throwing, which is why
    // the round trip test asserts that "attributes" is there before comparing it.
    json SavedTroop() { return json::parse(ReadText(MetaFile()))["currentDeployment"]["troopResult"][0]["key"]; }
    // The edit gets a reference into the parsed document, so changes made through it land in the
    // text written back. The rest of the hub data is kept as it was, which leaves the edited troop
    // as the only cause of a different load.
    void EditSavedTroop(const std::function<void(json& troop)>& edit)
    {
        json hub = json::parse(ReadText(MetaFile()));
        edit(hub["currentDeployment"]["troopResult"][0]["key"]);
        WriteText(MetaFile(), hub.dump());
    }
    // Gives null when there is no current run or its results are empty, so a load that lost the
    // troop shows up as a failed assertion and not as a crash.
    std::shared_ptr<EntityData> LoadedTroop()
    {
        const auto& run = Hub().currentDeployment;
        return run && !run->troopResult.empty() ? run->troopResult[0].first : nullptr;
    }

    std::shared_ptr<EntityControllableDataBase> warden = Definition("DrudgeDataBase", "Troop_DrudgeWarden");
    std::shared_ptr<EntityControllableDataBase> aldren = Definition("ForgewrightDataBase", "Forgewright_Aldren");
};

TEST_F(EntityDataTest, ANewRecordHoldsTheDefinitionsAttributesWithItsSkillModifiersOnceAndItsRunTimeLists)
{
    // Definition only notes a failure and carries on, so the pointers are asserted here before
    // anything uses them.
    ASSERT_TRUE(warden && aldren);
    const auto record = EntityData::Create(warden);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->GetStoredGuid().IsEmpty());
    EXPECT_EQ(record->baseData, warden);
    auto& attributes = record->GetAttributes();
    // Compares addresses: the getter must hand out the record's own container, since a copy would
    // silently drop later changes.
    EXPECT_EQ(&attributes, &record->attributes);

    // Each row reads one attribute twice, raw without modifiers and then with them. Damage is the
    // one row where the two differ: the definition gives 4 and the warden's skill adds 2, so raw
    // is 4 and the value is 6. A modifier written into the raw number, or applied twice for a
    // value of 8, fails that row.
    const struct {
        const char* attribute;
        float raw;
        float value;
        std::function<float(bool)> read;
    } cases[] = {
        {"health", 9, 9, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeHPMax>() : attributes.GetValue<D::AttributeHPMax>(); }},
        {"energy armour", 1, 1, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeArmorEnergeticMax>() : attributes.GetValue<D::AttributeArmorEnergeticMax>(); }},
        {"physical armour", 3, 3, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeArmorPhysicalMax>() : attributes.GetValue<D::AttributeArmorPhysicalMax>(); }},
        {"damage, +2 from the skill", 4, 6, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeDamage>() : attributes.GetValue<D::AttributeDamage>(); }},
        {"critical", 5, 5, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeCritical>() : attributes.GetValue<D::AttributeCritical>(); }},
        {"piercing", 1, 1, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributePiercing>() : attributes.GetValue<D::AttributePiercing>(); }},
        {"initiative", 7, 7, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeInitiative>() : attributes.GetValue<D::AttributeInitiative>(); }},
        {"dodge", 10, 10, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeDodge>() : attributes.GetValue<D::AttributeDodge>(); }},
        {"movement range", 4, 4, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeMovementRangeMax>() : attributes.GetValue<D::AttributeMovementRangeMax>(); }},
        {"movement speed", 2.5f, 2.5f, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeMovementSpeed>() : attributes.GetValue<D::AttributeMovementSpeed>(); }},
        {"cognition collected", 1, 1, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeCognitionPointCollect>() : attributes.GetValue<D::AttributeCognitionPointCollect>(); }},
        {"data-net radius", 2.5f, 2.5f, [&](bool raw) { return raw ? attributes.GetRawValue<D::AttributeLumivellRadius>() : attributes.GetValue<D::AttributeLumivellRadius>(); }},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.read(true), c.raw) << c.attribute;
        EXPECT_FLOAT_EQ(c.read(false), c.value) << c.attribute;
    }
    // Twelve matches the number of rows above, so an attribute added to the record makes this fail
    // until the table covers it too. The single modifier is the skill's +2.
    EXPECT_EQ(attributes.GetAll().size(), 12u);
    EXPECT_EQ(attributes.GetModifierList().size(), 1u);

    EXPECT_EQ(SkillNames(record->GetEquipedSkills()), kWardenSkills);
    EXPECT_EQ(EquipmentNames(record->GetEquipedEquipments()), kWardenItems);
    // The skills must point back to this very record, as their owner is compared by address.
    for (const auto& skill : record->GetEquipedSkills()) {
        EXPECT_EQ(skill->GetSkillable(), record.get()) << skill->GetRefSkill()->name;
    }
    // The granted skill belongs to the item that grants it.
    EXPECT_EQ(record->GetEquipedSkills()[0]->GetEquipment(), nullptr);
    // Index 1 is Breach, which follows the warden's own skill in the list. The comparison is by
    // pointer, so the skill must name the same item object that the record lists, not a second one
    // built from the same asset.
    EXPECT_EQ(record->GetEquipedSkills()[1]->GetEquipment(), record->GetEquipedEquipments()[0].get());
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Text();
}

TEST_F(EntityDataTest, TheCommanderHealthOptionScalesOnlyACommandersHealthAndNeverBelowOne)
{
    const struct {
        // The option acts as a percentage on the commander's 12 health: 50 gives 12 + 6 = 18 and
        // -50 gives 6. At -100 the sum is 0 and at -300 it is -24, and both are raised to 1.
        int option;
        float commander;
    } cases[] = {{0, 12}, {50, 18}, {-50, 6}, {-100, 1}, {-300, 1}};
    for (const auto& c : cases) {
        // The option is set before either record is made, so each row looks at records built under
        // that row's value. The warden must read 9 in every row, including those where the
        // commander is held at 1.
        Hub().Settings().ForgewrightLife(c.option);
        const auto commander = EntityData::Create(aldren);
        ASSERT_TRUE(commander);
        EXPECT_FLOAT_EQ(commander->attributes.GetValue<D::AttributeHPMax>(), c.commander) << c.option;
        EXPECT_FLOAT_EQ(EntityData::Create(warden)->attributes.GetValue<D::AttributeHPMax>(), 9) << c.option;
    }
}

TEST_F(EntityDataTest, EachCallForSkillsGivesAFreshContainerOfTheSameSkills)
{
    const auto record = EntityData::Create(warden);
    D::SkillContainer& first = record->GetSkills();
    // The list is copied so that it stays a fixed reference, independent of what later calls do to
    // a container.
    const std::vector<std::shared_ptr<D::ISkill>> firstSkills = first.GetAllSkills();
    const D::SkillContainer* firstAddress = &first;
    D::SkillContainer& second = record->GetSkills();
    EXPECT_NE(&second, firstAddress);
    // The containers differ, but the lists are compared by pointer, so both must hold the same
    // skill objects. Run-time state kept on a skill is therefore shared between containers.
    EXPECT_EQ(second.GetAllSkills(), firstSkills);
    EXPECT_EQ(SkillNames(second.GetAllSkills()), kWardenSkills);
    // A container handed out is the caller's: emptying it leaves the record's skills.
    second.Remove(second.GetAllSkills()[0]);
    EXPECT_EQ(record->GetSkills().GetAllSkills(), firstSkills);
}

// Gives the definition that the entity works on, or null when the entity is not of the class asked
// for. A non-null result thus also proves which concrete class CreateEntity built.
template <class Entity>
std::shared_ptr<EntityControllableDataBase> WorkingCopyOf(IEntityCindral& entity)
{
    auto* kind = dynamic_cast<Entity*>(&entity);
    return kind ? kind->baseData : nullptr;
}

TEST_F(EntityDataTest, TroopsNameThemselvesCostTheirKindsCognitionAndBuildEntitiesOnCopies)
{
    // SpawnGameObject needs the game's component types and somewhere to put the object, so both
    // are set up first. The scene is made active because the root count further down is read from
    // it.
    ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
    Brasswick::Engine::Scene* scene = app->Scenes().CreateScene("Ship");
    app->Scenes().SetActiveScene(scene);
    // Serves as the mismatched definition for every row but its own.
    const auto ranger = Definition("HalvanniRangerDataBase", "Troop_HalvanniRanger");
    // Each row pairs a definition with the entity class its record must build and with its
    // cognition cost. The copyOf function pointer carries the class, so one loop can check nine
    // kinds that share no template code in the test body.
    const struct {
        const char* type;
        const char* definition;
        std::shared_ptr<EntityControllableDataBase> (*copyOf)(IEntityCindral&);
        int cognition;
    } cases[] = {
        {"DrudgeDataBase", "Troop_DrudgeWarden", WorkingCopyOf<E::Drudge>, 2},
        {"HalvanniRangerDataBase", "Troop_HalvanniRanger", WorkingCopyOf<E::HalvanniRanger>, 2},
        {"HalvanniRangerMeleeDataBase", "Troop_HalvanniRangerMelee", WorkingCopyOf<E::HalvanniRangerMelee>, 2},
        {"HalvanniVanguardDataBase", "Troop_HalvanniVanguard", WorkingCopyOf<E::HalvanniVanguard>, 2},
        {"HalvanniVanguardMeleeDataBase", "Troop_HalvanniVanguardMelee", WorkingCopyOf<E::HalvanniVanguardMelee>, 2},
        {"BrulgothDataBase", "Troop_Brulgoth", WorkingCopyOf<E::Brulgoth>, 4},
        {"UlmarothRobotDataBase", "Troop_UlmarothRobot", WorkingCopyOf<E::UlmarothRobot>, 3},
        {"MorvaneInfiltratorDataBase", "Troop_MorvaneInfiltrator", WorkingCopyOf<E::MorvaneInfiltrator>, 3},
        {"MorvaneThrandelDataBase", "Troop_MorvaneThrandel", WorkingCopyOf<E::MorvaneThrandel>, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        const auto definition = Definition(c.type, c.definition);
        ASSERT_TRUE(definition);
        const auto record = EntityData::Create(definition);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->GetName(), Cindral::Boot::I2LocalizationManager::TranslateAndFormat(definition->unitName, {}));
        EXPECT_FALSE(record->GetName().empty());
        // An untranslated key would come back unchanged and still satisfy the comparison above, so
        // the name must also differ from the key.
        EXPECT_NE(record->GetName(), definition->unitName) << "translated";
        EXPECT_EQ(record->GetDeploymentCognitionCost(), c.cognition);

        const auto one = record->CreateEntity();
        const auto two = record->CreateEntity();
        ASSERT_TRUE(one && two) << log.Text();
        EXPECT_NE(one, two);
        // An entity refers to two definitions: RefData is the shared asset itself, while the copy
        // read through copyOf is its own to change.
        EXPECT_EQ(one->RefData(), definition);
        const auto copy = c.copyOf(*one);
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, definition);
        EXPECT_NE(copy, c.copyOf(*two));
        const int health = definition->life.hp;
        // Taking 3 health from the first entity's copy must show neither in the asset nor in the
        // second entity's copy. Were the copy shared, damage in one fight would carry over to
        // every later troop of that kind.
        copy->life.hp -= 3;
        EXPECT_EQ(definition->life.hp, health) << "the asset is untouched";
        EXPECT_EQ(c.copyOf(*two)->life.hp, health);

        // Counted just before spawning, so the check is for exactly one new root whatever earlier
        // rows left in the scene. The second spawn comes after the count check and does not
        // disturb it.
        const std::size_t roots = scene->RootCount();
        Brasswick::Engine::GameObject* shown = record->SpawnGameObject();
        EXPECT_NE(shown, nullptr) << log.Text();
        EXPECT_EQ(scene->RootCount(), roots + 1);
        EXPECT_NE(record->SpawnGameObject(), shown) << "a new object each time";

        // A definition of another kind's class costs nothing and builds no entity.
        if (definition != ranger) {
            record->baseData = ranger;
            EXPECT_EQ(record->GetDeploymentCognitionCost(), 0);
            // Cleared right before the refused call, so the count of 1 belongs to that call alone.
            log.entries.clear();
            EXPECT_EQ(record->CreateEntity(), nullptr);
            EXPECT_EQ(log.Count(LogType::Error, {"No entity can be made", "of another kind"}), 1);
        }
    }
}

TEST_F(EntityDataTest, ACommandersEntityHoldsItsRecordAndCostsNoCognition)
{
    // The cast checks that Create picks the commander's record class from the definition it is
    // given, as the caller only passes a base pointer.
    const auto commander = std::dynamic_pointer_cast<ForgewrightData>(EntityData::Create(aldren));
    ASSERT_TRUE(commander);
    EXPECT_EQ(commander->GetDeploymentCognitionCost(), 0);
    const auto entity = std::dynamic_pointer_cast<E::Forgewright>(commander->CreateEntity());
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->RefData(), aldren);
    // The entity holds the record itself, not a copy, so both sides see the same commander. Each
    // CreateEntity call still makes a new entity around it.
    EXPECT_EQ(entity->data, commander);
    EXPECT_NE(commander->CreateEntity(), entity);
}

TEST_F(EntityDataTest, ASaveLoadSaveRoundTripKeepsTheAttributesAndTheSkillModifierOnce)
{
    const auto record = SaveWardenInARun();
    const json first = SavedTroop();
    ASSERT_TRUE(first.contains("attributes")) << first.dump();
    ASSERT_TRUE(Load().Succeeded());
    const auto loaded = LoadedTroop();
    ASSERT_TRUE(loaded);
    // Load must build a new object. If the old record were still in place, all the checks below
    // would pass without having read anything from the slot.
    ASSERT_NE(loaded, record);
    EXPECT_EQ(loaded->GetGuid(), record->GetGuid());
    EXPECT_EQ(loaded->baseData, warden);
    EXPECT_EQ(loaded->attributes.GetAll().size(), 12u);
    // The risk here is counting the skill twice, once from the saved data and once when the skills
    // are rebuilt. Damage would then read 4 + 2 + 2 = 8 and not 6.
    EXPECT_EQ(loaded->attributes.GetModifierList().size(), 1u);
    EXPECT_FLOAT_EQ(loaded->attributes.GetValue<D::AttributeDamage>(), 6);
    EXPECT_EQ(SkillNames(loaded->GetEquipedSkills()), kWardenSkills);
    EXPECT_EQ(EquipmentNames(loaded->GetEquipedEquipments()), kWardenItems);
    for (const auto& skill : loaded->GetEquipedSkills()) EXPECT_EQ(skill->GetSkillable(), loaded.get());

    SaveOk(campaign, TYPE::NORMAL);
    // Saving the loaded record must write the same attributes as the first save. A value that grew
    // with each round would show here, and the second load below repeats the modifier check.
    EXPECT_EQ(SavedTroop()["attributes"], first["attributes"]);
    ASSERT_TRUE(Load().Succeeded());
    EXPECT_EQ(LoadedTroop()->attributes.GetModifierList().size(), 1u) << "still once after a second load";
    EXPECT_FLOAT_EQ(LoadedTroop()->attributes.GetValue<D::AttributeDamage>(), 6);
}

TEST_F(EntityDataTest, ARecordWrittenBeforeItKeptAttributesLoadsWithTheDefaultsAndItsSkillModifier)
{
    SaveWardenInARun();
    // Removing the whole key gives the shape of an older record. The load must then fall back on
    // the definition: health 9, and damage 4 with the skill's 2 on top.
    EditSavedTroop([](json& troop) { troop.erase("attributes"); });
    const SaveResult result = Load();
    ASSERT_TRUE(result.Succeeded()) << result.error;
    const auto loaded = LoadedTroop();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->attributes.GetAll().size(), 12u);
    EXPECT_FLOAT_EQ(loaded->attributes.GetValue<D::AttributeHPMax>(), 9);
    EXPECT_FLOAT_EQ(loaded->attributes.GetValue<D::AttributeDamage>(), 6);
    EXPECT_EQ(loaded->attributes.GetModifierList().size(), 1u);
    EXPECT_EQ(SkillNames(loaded->GetEquipedSkills()), kWardenSkills);
}

TEST_F(EntityDataTest, AnUnknownAttributeKindOrWronglyTypedAttributesFailTheLoadAndTouchNothing)
{
    const auto record = SaveWardenInARun();
    // The rows break the data at three depths: one entry's type name, the outer object, and the
    // elements of the inner list. Each error must name the field as well as the file.
    const struct {
        const char* what;
        const char* field;
        std::function<void(json&)> edit;
    } cases[] = {
        {"unknown kind", "attributes", [](json& troop) { troop["attributes"]["attributes"][0]["$type"] = "AttributeCharm"; }},
        {"a number", "attributes", [](json& troop) { troop["attributes"] = 5; }},
        {"a list of numbers", "attributes", [](json& troop) { troop["attributes"]["attributes"] = json::array({1, 2}); }},
    };
    for (const auto& c : cases) {
        // Saving again replaces the file damaged by the previous row, so that every row starts
        // from a good slot and fails for its own reason only.
        SaveOk(campaign, TYPE::NORMAL);
        EditSavedTroop(c.edit);
        // Taken after the edit, so it holds the damaged slot. The failed load must neither repair
        // nor rewrite it.
        const std::string before = Snapshot(Root());
        const SaveState* current = SaveManager::Get();
        const SaveResult result = Load();
        EXPECT_FALSE(result.Succeeded()) << c.what;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(result.error.rfind("Fail to deserialize the save data Meta.sav", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.field), std::string::npos) << result.error;
        EXPECT_EQ(Snapshot(Root()), before) << c.what << ": the slot on disk is left alone";
        EXPECT_EQ(SaveManager::Get(), current) << c.what;
        // Pointer equality shows that the record in memory is the one from before the load, not an
        // equal one rebuilt from disk.
        EXPECT_EQ(LoadedTroop(), record) << c.what << ": the campaign keeps its run";
    }
}

// Outside a campaign there are no options to read: the attributes are the container's
// defaults, while the skills and items are still built.
TEST(EntityDataOutsideACampaignTest, ARecordGetsAnEmptyContainerButItsSkillsAndItems)
{
    LogCapture log;
    GameContent content;
    // Drops any campaign that an earlier test in the same process left loaded, since the record
    // must be made with none present.
    Cindral::Saves::SaveManager::Unload();
    const auto warden =
        std::dynamic_pointer_cast<EntityControllableDataBase>(content.registry.FindByName("DrudgeDataBase", "Troop_DrudgeWarden"));
    ASSERT_TRUE(warden);
    const auto record = EntityData::Create(warden);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->attributes.GetAll().empty());
    // Reading an attribute that the container does not hold gives 0 and does not fail.
    EXPECT_FLOAT_EQ(record->attributes.GetValue<D::AttributeHPMax>(), 0);
    EXPECT_EQ(SkillNames(record->GetEquipedSkills()), kWardenSkills);
    EXPECT_EQ(EquipmentNames(record->GetEquipedEquipments()), kWardenItems);
}

TEST(ForgewrightInfoTest, IdentitiesCarryTheirClothAndBackpackAndABackpackOutsideTheSlotsIsRefused)
{
    GameContent content;
    const auto moss = content.Named<Cindral::Hub::ForgewrightInfo>("ForgewrightInfo_Moss");
    const auto ember = content.Named<Cindral::Hub::ForgewrightInfo>("ForgewrightInfo_Ember");
    ASSERT_TRUE(moss && ember);
    EXPECT_EQ(moss->defaultClothMaterial, "Units/ClothMoss");
    EXPECT_EQ(moss->customBackpack, Cindral::Hub::SLOT::BACKPACK_2);
    EXPECT_EQ(ember->customBackpack, Cindral::Hub::SLOT::NONE);

    // A separate folder with its own registry, so the two made-up identities do not mix with the
    // game's content. They sit on either side of the limit: 13 is accepted and 14 is refused. The
    // refused one must be absent from the registry, and the errors must name both the asset and
    // the field.
    DefinitionFolder folder;
    folder.Write("ForgewrightInfo", "Kyrathi", R"("customBackpack": 13)");
    folder.Write("ForgewrightInfo", "Stray", R"("customBackpack": 14)");
    folder.Load();
    EXPECT_NE(folder.registry.FindByName<Cindral::Hub::ForgewrightInfo>("Kyrathi"), nullptr);
    EXPECT_EQ(folder.registry.FindByName<Cindral::Hub::ForgewrightInfo>("Stray"), nullptr);
    EXPECT_TRUE(folder.ErrorNames("Stray"));
    EXPECT_TRUE(folder.ErrorNames("customBackpack"));
}

} // namespace
} // namespace SaveTests
