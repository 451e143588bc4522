#include "UnitKindFixture.h"

#include "data/Attribute.h"
#include "data/AttributeCognitionPointCollect.h"
#include "data/AttributeCritical.h"
#include "data/AttributeCriticalDamage.h"
#include "data/AttributeDamage.h"
#include "data/AttributeDodge.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeLumivellRadius.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/AttributeMovementSpeed.h"
#include "data/AttributePiercing.h"
#include "data/AttributeRange.h"
#include "data/IEquipment.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "data/Buff.h"
#include "entities/NodeControllableCollectableData.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeMites.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "saves/UniqueId.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "entities/NodeVexilRaggant.h"
#include "platform/localization/LocalizationManager.h"
#include "entities/Node.h"
#include "entities/NodeData.h"
#include "entities/NodeMitesData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilLord.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/Search.h"
#include "platform/scene/Transform.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilWarrior.h"
#include "entities/Drudge.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "entities/VexilWarriorDataBase.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "ai/AiTypes.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/behaviour/SharedValue.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "support/FixedRandom.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <type_traits>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::BehaviourTree;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using Brasswick::Engine::Random;

// Enemy warriors of the content set (initiative 12, armour 2..5, two actions for the AI, one
// profile) spawned and initialised as the mission does, with their trees read from content.
class UnitBaseTest : public ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        ASSERT_TRUE(Cindral::Dungeon::AI::AiTypes::Register(nodes, kinds));
        NodeControllableData::SetBehaviourTrees(NodeControllableData::ContentBehaviourTrees(contentRoot, nodes, kinds));
    }
    void TearDown() override
    {
        units.clear();
        NodeControllableData::SetBehaviourTrees({});
        Random::ResetSource();
        ContentFixture::TearDown();
    }

    // Spawned from the named definition, given a behaviour-tree component and a search point
    // when its template has none, then set up, prepared and initialised as the mission does.
    template <class E>
    auto* Spawn(const std::string& definition)
    {
        auto entity = SpawnEntity<E>(definition);
        units.push_back(entity);
        auto* unit = entity->GetNodeComponent();
        EXPECT_NE(unit, nullptr);
        GameObject* object = unit->GetGameObject();
        if (!object->GetComponent<BehaviourTree>()) object->AddComponent<BehaviourTree>();
        if (!object->FindChild("POINT_SEARCH_Eyes")) scene->CreateGameObject("POINT_SEARCH_Eyes")->SetParent(object);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        return unit;
    }
    NodeVexilWarrior* Warrior() { return Spawn<VexilWarrior>("Vexil Warrior"); }
    static NodeControllableData& Record(NodeControllable* unit) { return unit->Record(); }
    // Copies the unit's record through the save serializer and injects the copy at 0.
    static void Restore(NodeControllable* unit) { RestoreThroughSave(*unit); }
    static Brasswick::Engine::ExternalBehaviour* Tree(NodeControllable* unit)
    {
        return unit->GetGameObject()->GetComponent<BehaviourTree>()->GetExternalBehaviour();
    }

    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    std::vector<std::shared_ptr<IEntity>> units;
};

TEST_F(UnitBaseTest, SetupCopiesTheDefinitionCopyAndKeepsAProfileOnceChosen)
{
    NodeVexilWarrior* unit = Warrior();
    auto* entity = dynamic_cast<VexilWarrior*>(unit->GetEntity());
    ASSERT_NE(entity, nullptr);
    const auto& copy = *entity->baseData;
    const NodeControllableData& record = Record(unit);
    EXPECT_EQ(record.damage, copy.damage);
    EXPECT_EQ(record.criticalRate, copy.criticalRate);
    EXPECT_EQ(record.criticalDamage, copy.criticalDamage);
    EXPECT_EQ(record.dodgeRate, copy.dodgeRate);
    EXPECT_EQ(record.movementRangeMax, copy.movementRangeMax);
    EXPECT_EQ(record.movementSpeed, copy.movementSpeed);
    EXPECT_EQ(record.aiNbActionMax, 2);
    EXPECT_TRUE(record.hasBlood);
    EXPECT_TRUE(record.isActive);
    EXPECT_TRUE(record.aiActivated);
    EXPECT_EQ(record.GetLife(), &entity->baseData->life) << "the definition copy's own object";
    EXPECT_EQ(record.equipments.Gets().size(), copy.equipmentInstances.size());
    EXPECT_EQ(record.skills.GetAllSkills().size(), 3u) << "two skills and the move skill";
    ASSERT_TRUE(record.activeBehavior.has_value());
    EXPECT_EQ(record.activeBehavior->behaviorTree, "Vexil/MeleeAggressive");

    // A second set-up (a restored unit's) keeps the profile it has.
    Record(unit).activeBehavior->description = "chosen before";
    unit->Setup(entity);
    EXPECT_EQ(Record(unit).activeBehavior->description, "chosen before");
}

TEST_F(UnitBaseTest, InitializeAddsTheTenAttributesWithADrawnInitiativeAndOneCollectPoint)
{
    // Raw values 11 and 10 give the lowest and highest offset of the eleven (-5 and +5).
    const struct {
        std::uint32_t raw;
        float initiative;
    } cases[] = {{11, 7.0f}, {10, 17.0f}};
    for (const auto& c : cases) {
        Random::SetSource(std::make_shared<FixedRandom>(c.raw));
        NodeVexilWarrior* unit = Warrior();
        auto& attributes = unit->GetAttributes();
        EXPECT_EQ(attributes.GetValue<Data::AttributeInitiative>(), c.initiative) << c.raw;
        EXPECT_EQ(Record(unit).initiative, 12) << "the stored base stays";
        EXPECT_EQ(attributes.GetValue<Data::AttributeCognitionPointCollect>(), 1.0f);
        EXPECT_EQ(attributes.GetValue<Data::AttributeDamage>(), 4.0f);

        const std::type_index order[] = {typeid(Data::AttributeDamage),           typeid(Data::AttributeCritical),
                                         typeid(Data::AttributeCriticalDamage),   typeid(Data::AttributePiercing),
                                         typeid(Data::AttributeInitiative),       typeid(Data::AttributeDodge),
                                         typeid(Data::AttributeMovementRangeMax), typeid(Data::AttributeMovementSpeed),
                                         typeid(Data::AttributeCognitionPointCollect),
                                         typeid(Data::AttributeLumivellRadius)};
        const auto& held = attributes.GetAll();
        ASSERT_GE(held.size(), std::size(order));
        for (std::size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(std::type_index(typeid(*held[i])), order[i]) << i;

        // Items and life are bound to the unit.
        for (const auto& item : Record(unit).equipments.Gets()) EXPECT_EQ(item->GetSkillable(), unit);
        EXPECT_EQ(Record(unit).GetLife()->GetMax(EntityLife::TYPE::HEALTH), 14);
        // Armour at set-up: the same raw values reach both ends of 2..5.
        EXPECT_EQ(unit->GetArmor(), c.raw == 11 ? 5 : 4);
    }
    Random::SetSource(std::make_shared<FixedRandom>(8));
    EXPECT_EQ(Warrior()->GetArmor(), 2);
}

TEST_F(UnitBaseTest, TheCapabilitiesAnswerFromTheRecord)
{
    NodeVexilWarrior* unit = Warrior();
    // The AI budget: limited to two, then unlimited.
    EXPECT_TRUE(unit->CanDoAction());
    unit->DoAction();
    unit->DoAction();
    EXPECT_FALSE(unit->CanDoAction());
    EXPECT_EQ(unit->GetNbAction(), 2);
    unit->ResetAction();
    EXPECT_TRUE(unit->CanDoAction());
    EXPECT_EQ(unit->GetNbAction(), 0);
    Record(unit).aiNbActionMax = -1;
    for (int i = 0; i < 5; ++i) unit->DoAction();
    EXPECT_TRUE(unit->CanDoAction());

    // "In range" latches the has-been flag; the has-been setter itself is plain.
    unit->SetInMainLumivellRange(true);
    unit->SetInMainLumivellRange(false);
    EXPECT_FALSE(unit->GetInMainLumivellRange());
    EXPECT_TRUE(unit->GetHasBeenInMainLumivell());
    unit->SetHasBeenInMainLumivell(false);
    EXPECT_FALSE(unit->GetHasBeenInMainLumivell());
    unit->SetInWeakLumivellRange(false);
    EXPECT_FALSE(unit->GetHasBeenInWeakLumivell());

    // The template's two search points, the eyes first.
    const auto points = unit->GetSearchPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->Name(), "POINT_SEARCH_Eyes");
    EXPECT_EQ(unit->GetLoadTaskPostAScan(), nullptr);
    EXPECT_EQ(unit->GetDefaultSearchPoint(), unit->GetGameObject());
    EXPECT_EQ(unit->GetNodePlayer(), nullptr) << "no side asset";
    EXPECT_EQ(unit->GetTurnEntityControllables(), unit->GetTurnEntityControllables()) << "made once";

    // The four hit points around a 1-cell footprint, 0.3 in from the centre, 1.1 up.
    const struct {
        const char* name;
        glm::vec3 position;
    } hits[] = {{"POINT_HIT_200", {-0.3f, 1.1f, -0.3f}},
                {"POINT_HIT_201", {0.3f, 1.1f, -0.3f}},
                {"POINT_HIT_202", {0.3f, 1.1f, 0.3f}},
                {"POINT_HIT_203", {-0.3f, 1.1f, 0.3f}}};
    const glm::vec3 centre = unit->Get()->GetCenterOffset();
    for (const auto& hit : hits) {
        Brasswick::Engine::Transform* point = unit->GetNodeRenderer()->GetPoint(hit.name);
        ASSERT_NE(point->GetGameObject(), unit->GetGameObject()) << hit.name << " collected";
        const glm::vec3 at = point->LocalPosition() - centre;
        EXPECT_NEAR(at.x, hit.position.x, 1e-5f) << hit.name;
        EXPECT_NEAR(at.y, hit.position.y, 1e-5f) << hit.name;
        EXPECT_NEAR(at.z, hit.position.z, 1e-5f) << hit.name;
    }
}

// The rival sect's commander stands in as a subclass: exact classes only.
class SectCommander : public NodeForgewright {};

TEST_F(UnitBaseTest, KindRulesAskForTheExactClass)
{
    const struct {
        const char* what;
        INode* node;
        bool forgewright;
        bool lord;
    } cases[] = {
        {"a commander", scene->CreateGameObject("Commander")->AddComponent<NodeForgewright>(), true, false},
        {"a subclass of the commander", scene->CreateGameObject("Sect")->AddComponent<SectCommander>(), false, false},
        {"a lord", scene->CreateGameObject("Lord")->AddComponent<NodeVexilLord>(), false, true},
        {"a warrior", Warrior(), false, false},
        {"no node", nullptr, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(INodeExtensions::IsForgewright(c.node), c.forgewright) << c.what;
        EXPECT_EQ(INodeExtensions::IsVexilLord(c.node), c.lord) << c.what;
    }
}

TEST_F(UnitBaseTest, AUnitWithoutARecordNamesItselfInTheError)
{
    NodeVexilWarrior* unit = Warrior();
    unit->Data(std::make_shared<NodeData>());  // not a unit's record: refused
    EXPECT_EQ(unit->Data(), nullptr);
    const std::string name = unit->GetGameObject()->Name();
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { unit->DoAction(); }, [&] { (void)unit->CanDoAction(); }, [&] { (void)unit->GetAttributes(); },
             [&] { unit->SetInMainLumivellRange(true); }, [&] { (void)unit->GetEquipments(); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

// What: a unit's record through a JSON round trip and back into the unit, for two units of one profile.
// Actions: change counters, copy each record through the save serializer, inject the copies at 0.
// End state: the loaded records hold the values and the links, life and items are bound, each unit runs its own tree.
TEST_F(UnitBaseTest, ARestoredRecordReconnectsAndEachUnitGetsItsOwnTreeInstance)
{
    NodeVexilWarrior* first = Warrior();
    NodeVexilWarrior* second = Warrior();
    auto* before = Tree(first);
    ASSERT_NE(before, nullptr);
    EXPECT_NE(before, Tree(second)) << "initialisation gives each unit an instance";

    for (NodeVexilWarrior* unit : {first, second}) {
        const auto records = unit->GetData();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0], unit->Data());
        EXPECT_EQ(records[1], unit->Get()->Data());

        unit->DoAction();
        Record(unit).revivedTimes = 1;
        Record(unit).GetLife()->Set(EntityLife::TYPE::HEALTH, 9);
        std::shared_ptr<Cindral::Saves::ISavedInjectable> saved = unit->Data();
        std::shared_ptr<Cindral::Saves::ISavedInjectable> loaded;
        const auto result = Cindral::Saves::SaveTypes::GetSerializer().Copy(saved, loaded);
        ASSERT_TRUE(result.ok) << result.error;
        auto* entity = unit->GetEntity();
        const auto skills = Record(unit).skills.GetAllSkills();
        unit->Inject(0, loaded);
        ASSERT_EQ(unit->Data(), loaded);
        NodeControllableData& record = Record(unit);
        EXPECT_EQ(record.node, unit);
        EXPECT_EQ(record.entity, entity);
        EXPECT_EQ(record.nbActionThisTurn, 1);
        EXPECT_EQ(record.revivedTimes, 1);
        EXPECT_EQ(record.initiative, 12);
        EXPECT_EQ(record.GetLife()->Get(EntityLife::TYPE::HEALTH), 9);
        EXPECT_EQ(record.GetLife()->GetMax(EntityLife::TYPE::HEALTH), 14) << "bound to the unit's attributes";
        ASSERT_FALSE(record.equipments.Gets().empty());
        for (const auto& item : record.equipments.Gets()) EXPECT_EQ(item->GetSkillable(), unit);
        // The saved skills, read back as new objects and attached to the unit.
        const auto back = record.skills.GetAllSkills();
        ASSERT_EQ(back.size(), skills.size());
        for (std::size_t i = 0; i < back.size(); ++i) {
            EXPECT_NE(back[i], skills[i]) << i;
            EXPECT_EQ(back[i]->GetRefSkill(), skills[i]->GetRefSkill()) << i;
            EXPECT_EQ(back[i]->GetSkillable(), unit) << i;
        }
        EXPECT_EQ(record.activeBehavior->behaviorTree, "Vexil/MeleeAggressive");
    }

    // Each unit has a fresh instance of the profile's tree: variables are never shared.
    ASSERT_NE(Tree(first), nullptr);
    ASSERT_NE(Tree(second), nullptr);
    EXPECT_NE(Tree(first), Tree(second));
    EXPECT_NE(Tree(first), before) << "the restore starts a new instance";
    Tree(first)->GetVariable<Brasswick::Engine::SharedInt>("Tries")->SetValue(0);
    EXPECT_EQ(Tree(second)->GetVariable<Brasswick::Engine::SharedInt>("Tries")->Value(), 3);

    // A record of another class keeps the current one; other positions do nothing.
    const auto held = first->Data();
    log.entries.clear();
    first->Inject(0, std::make_shared<NodeMitesData>());
    EXPECT_EQ(first->Data(), held);
    EXPECT_EQ(log.Count(LogType::Error, {first->GetGameObject()->Name(), "NodeMitesData"}), 1);
    first->Inject(2, std::make_shared<NodeControllableData>());
    EXPECT_EQ(first->Data(), held);
}

TEST_F(UnitBaseTest, AProfileWhoseTreeIsMissingLeavesTheTreeEmptyAndSaysSo)
{
    NodeControllableData::SetBehaviourTrees({});
    NodeVexilWarrior* unit = Warrior();
    EXPECT_EQ(Tree(unit), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {unit->GetGameObject()->Name(), "Vexil/MeleeAggressive"}), 1);
}

// A saved record whose profile names a tree the mission does not have fails to read, naming
// the field and the tree; the same record with a known tree reads.
TEST_F(UnitBaseTest, ASavedProfileWhoseTreeIsMissingFailsTheRead)
{
    NodeVexilWarrior* unit = Warrior();
    std::shared_ptr<Cindral::Saves::ISavedInjectable> saved = unit->Data();
    std::shared_ptr<Cindral::Saves::ISavedInjectable> loaded;
    ASSERT_TRUE(Cindral::Saves::SaveTypes::GetSerializer().Copy(saved, loaded).ok);

    Record(unit).activeBehavior->behaviorTree = "Vexil/Missing";
    loaded.reset();
    const auto result = Cindral::Saves::SaveTypes::GetSerializer().Copy(saved, loaded);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_NE(result.error.find("activeBehavior: behaviorTree"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("Vexil/Missing"), std::string::npos) << result.error;
}

// What: unit definitions whose profile names a tree that reads, a tree that is not there, and a tree whose file does not read.
// Actions: write them and the tree files into a content folder, set the game's tree lookup over it, load the folder.
// End state: the first definition loads; the others are dropped, each error naming its file, the field and the tree.
TEST(UnitProfileContentTest, AProfileNamingATreeThatIsNotThereDropsItsDefinition)
{
    TemporaryFolder folder;
    const auto definitions = folder.Path() / "definitions";
    const auto trees = folder.Path() / "behaviours" / "Vexil";
    std::filesystem::create_directories(definitions);
    std::filesystem::create_directories(trees);
    std::ofstream(trees / "Patrol.json") << R"({ "name": "Patrol", "root": { "type": "Sequence", "name": "Main", "children": [] } })";
    std::ofstream(trees / "Torn.json") << R"({ "name": "Torn", "root": { "type": "Sequence", )";
    const struct {
        const char* file;
        const char* name;
        const char* tree;
        bool loads;
    } cases[] = {
        {"warrior-patrol.json", "Warrior_Patrol", "Vexil/Patrol", true},
        {"warrior-lost.json", "Warrior_Lost", "Vexil/Gone", false},
        {"warrior-torn.json", "Warrior_Torn", "Vexil/Torn", false},
    };
    int guid = 0;
    for (const auto& c : cases) {
        std::ofstream(definitions / c.file) << R"({ "type": "VexilWarriorDataBase", "guid": "3d5e7f90-1a2b-4c3d-8e4f-5a6b7c8d9e0)"
                                            << ++guid << R"(", "name": ")" << c.name << R"(", "behaviors": [ { "behaviorTree": ")"
                                            << c.tree << R"(", "description": "Walks the halls" } ] })";
    }

    LogCapture log;
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    ASSERT_TRUE(Cindral::Dungeon::AI::AiTypes::Register(nodes, kinds));
    NodeControllableData::SetBehaviourTrees(NodeControllableData::ContentBehaviourTrees(folder.Path(), nodes, kinds));
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry registry(types);
    ASSERT_TRUE(EntityContent::Register(registry));
    const auto result = registry.Load(folder.Path());
    EntityContent::Unregister(registry);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(registry.FindByName<VexilWarriorDataBase>(c.name) != nullptr, c.loads);
        const auto named = std::count_if(result.errors.begin(), result.errors.end(), [&](const std::string& error) {
            return error.find(c.file) != std::string::npos && error.find("behaviorTree") != std::string::npos &&
                   error.find(c.tree) != std::string::npos;
        });
        EXPECT_EQ(named, c.loads ? 0 : 1);
    }
    EXPECT_EQ(result.errors.size(), 2u);
    // Each tree is read once: the units of a profile instantiate one asset.
    const auto patrol = NodeControllableData::FindBehaviourTree("Vexil/Patrol");
    EXPECT_NE(patrol, nullptr);
    EXPECT_EQ(NodeControllableData::FindBehaviourTree("Vexil/Patrol"), patrol);
    EXPECT_EQ(log.Count(LogType::Error, {"Torn.json"}), 1) << "the unreadable file is reported once";
    NodeControllableData::SetBehaviourTrees({});
}

// What: a warrior's skills through a JSON round trip, one of them given by its glaive, one disabled.
// Actions: attach a skill with an attribute to the unit's first item, disable another; copy the record through the save serializer, inject it at 0.
// End state: new skills of the same assets in order, on the unit, the item's on the restored glaive, the disabled one still disabled.
TEST_F(UnitBaseTest, SkillsAreSavedWithTheirItemAndWhetherTheyAreDisabled)
{
    NodeVexilWarrior* unit = Warrior();
    const auto glaive = Record(unit).equipments.Gets().at(0);
    auto bulwark = std::make_shared<Data::SkillInstance>(Definition<Data::Skill>("Warrior Bulwark"), false);
    Data::AttributeRange range;
    range.SetValue(3.0f);
    bulwark->GetAttributes().Add(range);
    bulwark->Initialize(glaive.get(), unit);
    Record(unit).skills.Add(bulwark);
    Record(unit).skills.Enable(bulwark);
    const auto before = Record(unit).skills.GetAllSkills();
    Record(unit).skills.Disable(before[1]);

    ASSERT_NO_FATAL_FAILURE(Restore(unit));

    const NodeControllableData& record = Record(unit);
    const auto back = record.skills.GetAllSkills();
    const std::vector<std::string> names{"Warrior Slash", "Warrior Sweep", "Stride", "Warrior Bulwark"};
    ASSERT_EQ(back.size(), names.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_NE(back[i]->GetRefSkill(), nullptr);
        EXPECT_EQ(back[i]->GetRefSkill()->name, names[i]);
        EXPECT_NE(back[i], before[i]);
        EXPECT_EQ(back[i]->GetSkillable(), unit);
        const bool ofTheGlaive = i == 3;
        EXPECT_EQ(back[i]->GetEquipment(), ofTheGlaive ? record.equipments.Gets().at(0).get() : nullptr);
        EXPECT_EQ(record.skills.IsEnabled(back[i]), i != 1);
        EXPECT_FALSE(std::dynamic_pointer_cast<Data::SkillInstance>(back[i])->IsCached());
    }
    EXPECT_NE(back[3]->GetEquipment(), glaive.get()) << "the restored item, not the one it replaced";
    EXPECT_EQ(back[3]->GetAttributes().GetValue<Data::AttributeRange>(), 3.0f);
    EXPECT_EQ(record.skills.GetEnabledSkills().size(), 3u);
    EXPECT_EQ(unit->GetEquipedSkills().size(), 3u);
}

// A saved unit record whose skills are not what the game writes fails to read, naming the field:
// a skill asset the game no longer has, a skill without one, a null skill, an item position
// outside the unit's items, or no positions at all.
TEST_F(UnitBaseTest, ASavedSkillTheGameCannotRestoreFailsTheRead)
{
    using Brasswick::Engine::SerializedData;
    NodeVexilWarrior* unit = Warrior();
    auto bulwark = std::make_shared<Data::SkillInstance>(Definition<Data::Skill>("Warrior Bulwark"), false);
    bulwark->Initialize(Record(unit).equipments.Gets().at(0).get(), unit);
    Record(unit).skills.Add(bulwark);
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    std::shared_ptr<Cindral::Saves::ISavedInjectable> saved = unit->Data();
    SerializedData data;
    ASSERT_TRUE(serializer.Serialize(saved, data).ok);
    const int items = static_cast<int>(Record(unit).equipments.Gets().size());

    const struct {
        const char* row;
        std::function<void(nlohmann::json& record, SerializedData& data)> spoil;
        const char* error;  // empty: reads
    } rows[] = {
        {"as written", [](nlohmann::json&, SerializedData&) {}, ""},
        {"asset gone",
         [](nlohmann::json&, SerializedData& out) {
             for (auto& asset : out.references) {
                 if (asset && asset->name == "Warrior Sweep") asset = nullptr;
             }
         },
         "skills.skills[1]: refSkill: missing"},
        {"no asset", [](nlohmann::json& record, SerializedData&) { record["skills"]["skills"][0].erase("refSkill"); },
         "skills.skills[0]: refSkill: missing"},
        {"null skill", [](nlohmann::json& record, SerializedData&) { record["skills"]["skills"][2] = nullptr; },
         "skills: skills[2]"},
        {"past the last item", [items](nlohmann::json& record, SerializedData&) { record["skillEquipments"][3] = items; },
         "skillEquipments[3]: no item at position"},
        {"below none", [](nlohmann::json& record, SerializedData&) { record["skillEquipments"][0] = -2; },
         "skillEquipments[0]: no item at position -2"},
        {"no positions", [](nlohmann::json& record, SerializedData&) { record.erase("skillEquipments"); },
         "skillEquipments: 0 item positions for 4 skills"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        SerializedData spoiled = data;
        nlohmann::json document = nlohmann::json::parse(spoiled.json);
        row.spoil(document, spoiled);
        spoiled.json = document.dump();
        std::shared_ptr<Cindral::Saves::ISavedInjectable> loaded;
        const auto read = serializer.Deserialize(spoiled.json, spoiled.references, loaded);
        EXPECT_EQ(read.ok, std::string(row.error).empty()) << read.error;
        EXPECT_EQ(loaded != nullptr, read.ok);
        if (!read.ok) {
            EXPECT_NE(read.error.find(row.error), std::string::npos) << read.error;
        }
    }
}
} // namespace
} // namespace EntityTests

namespace EntityTests {
namespace {

// A unit joins the registry's unit containers when it is initialised and leaves them when it is
// destroyed: warrior initialised as the mission does, then destroyed and a frame run; it is in
// the controllable, skill-owner, saveable and data-net containers, then in none of them.
TEST_F(UnitBaseTest, InitialisationRegistersTheUnitAndDestructionRemovesIt)
{
    using Cindral::Config::Search;
    NodeVexilWarrior* unit = Warrior();
    // The entries as the containers hold them, taken while the unit lives (converting a pointer
    // to a virtual base reads the object).
    INodeControllable* controllable = unit;
    INodeSkillable* skillable = unit;
    INodeSaveable* saveable = unit;
    INodeLumivellable* lumivellable = unit;
    const auto registered = [=] {
        return std::vector<bool>{Search::INodeControllables.Holds(controllable), Search::INodeSkillables.Holds(skillable),
                                 Search::INodeSaveables.Holds(saveable), Search::INodeLumivellables.Holds(lumivellable)};
    };
    EXPECT_EQ(registered(), (std::vector<bool>{true, true, true, true}));
    GameObject::Destroy(unit->GetGameObject());
    app->Tick();
    EXPECT_EQ(registered(), (std::vector<bool>{false, false, false, false}));
}

} // namespace
} // namespace EntityTests

namespace EntityTests {
namespace {

using Cindral::Config::Search;

// English texts for the test's span.
struct LocalizationScope {
    LocalizationScope()
    {
        Brasswick::Engine::LocalizationManager::Reset();
        EXPECT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
    }
    ~LocalizationScope() { Brasswick::Engine::LocalizationManager::Reset(); }
};

// Where a placed object is listed, as the registry's entries of it (taken while it lives).
struct Entries {
    INodeBuffable* buffable = nullptr;
    INodeDestroyable* destroyable = nullptr;
    INodeTacticalPointCollectable* collectable = nullptr;
    NodeMites* mites = nullptr;
    NodeOrbdrone* orbdrone = nullptr;
    INodeSaveable* saveable = nullptr;
    INodeControllable* controllable = nullptr;

    // buffables, destroyables, collectables, swarms, drones, saved, units: how often each holds it.
    std::vector<int> Counts() const
    {
        const auto count = [](const auto& container, auto entry) {
            int n = 0;
            if (!entry) return n;
            for (auto held : container.GetAll()) n += held == entry ? 1 : 0;
            return n;
        };
        return {count(Search::INodeBuffables, buffable),    count(Search::INodeDestroyables, destroyable),
                count(Search::INodeTacticalPointCollectables, collectable), count(Search::NodeMites, mites),
                count(Search::NodeOrbdrone, orbdrone),      count(Search::INodeSaveables, saveable),
                count(Search::INodeControllables, controllable)};
    }
    // The same, 1 while an entry is still listed: walks skip a destroyed object, Holds does not.
    std::vector<int> Held() const
    {
        const auto held = [](const auto& container, auto entry) { return entry && container.Holds(entry) ? 1 : 0; };
        return {held(Search::INodeBuffables, buffable),    held(Search::INodeDestroyables, destroyable),
                held(Search::INodeTacticalPointCollectables, collectable), held(Search::NodeMites, mites),
                held(Search::NodeOrbdrone, orbdrone),      held(Search::INodeSaveables, saveable),
                held(Search::INodeControllables, controllable)};
    }
};

template <class Kind>
Entries Place(Brasswick::Engine::Scene& scene, const char* name)
{
    GameObject* object = scene.CreateGameObject(name);
    object->AddComponent<Node>();
    object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
    Kind* kind = object->AddComponent<Kind>();
    // The static fireball joins the battle only as summoned, set up.
    if constexpr (std::is_same_v<Kind, NodeVexilOrrivaxFireballStatic>) kind->GetNodeVexilOrrivaxFireballStaticData()->isSetuped = true;
    Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    Entries entries;
    entries.buffable = dynamic_cast<INodeBuffable*>(kind);
    entries.destroyable = dynamic_cast<INodeDestroyable*>(kind);
    entries.collectable = dynamic_cast<INodeTacticalPointCollectable*>(kind);
    entries.mites = dynamic_cast<NodeMites*>(kind);
    entries.orbdrone = dynamic_cast<NodeOrbdrone*>(kind);
    entries.saveable = dynamic_cast<INodeSaveable*>(kind);
    entries.controllable = dynamic_cast<INodeControllable*>(kind);
    // A second registration (the entity refreshing its data) lists nothing twice.
    dynamic_cast<INode*>(kind)->RefreshSearch();
    return entries;
}

// Each kind placed in a room and initialised as the mission does joins the registry's
// containers of its capabilities once, even when it registers again, and leaves every one of
// them when its object is destroyed. Expected per kind: buffables, destroyables, collectables,
// swarms, drones, saved objects, units.
TEST_F(UnitBaseTest, EveryKindJoinsTheContainersOfItsCapabilitiesAndLeavesThemWhenDestroyed)
{
    using Counts = std::vector<int>;
    const Counts enemy{1, 1, 1, 0, 0, 1, 1};
    const Counts unit{1, 1, 0, 0, 0, 1, 1};
    const struct {
        const char* kind;
        Entries entries;
        Counts expected;
    } cases[] = {
        {"NodeVexilLord", Place<NodeVexilLord>(*scene, "Lord"), enemy},
        {"NodeVexilLordSethnar", Place<NodeVexilLordSethnar>(*scene, "Sethnar"), enemy},
        {"NodeVexilLordMorkhal", Place<NodeVexilLordMorkhal>(*scene, "Morkhal"), enemy},
        {"NodeVexilLordTirzhel", Place<NodeVexilLordTirzhel>(*scene, "Tirzhel"), enemy},
        {"NodeVexilLordQuthran", Place<NodeVexilLordQuthran>(*scene, "Quthran"), enemy},
        {"NodeVexilLordAshbarad", Place<NodeVexilLordAshbarad>(*scene, "Ashbarad"), enemy},
        {"NodeVexilLordVelkhor", Place<NodeVexilLordVelkhor>(*scene, "Velkhor"), enemy},
        {"NodeVexilOrrivax", Place<NodeVexilOrrivax>(*scene, "Orrivax"), enemy},
        {"NodeVexilRaggant", Place<NodeVexilRaggant>(*scene, "Raggant"), enemy},
        {"NodeVexilOrrivaxFireballMoveable", Place<NodeVexilOrrivaxFireballMoveable>(*scene, "Fireball"), unit},
        {"NodeKyrathiForgewright", Place<NodeKyrathiForgewright>(*scene, "Sect"), unit},
        {"NodeForgewright", Place<NodeForgewright>(*scene, "Commander"), unit},
        {"NodeDrudge", Place<NodeDrudge>(*scene, "Drudge"), unit},
        {"NodeMites", Place<NodeMites>(*scene, "Swarm"), {1, 1, 0, 1, 0, 1, 1}},
        {"NodeVexilOrrivaxFireballStatic", Place<NodeVexilOrrivaxFireballStatic>(*scene, "Static"), {0, 1, 0, 0, 0, 1, 0}},
        {"NodeOrbdrone", Place<NodeOrbdrone>(*scene, "Drone"), {0, 0, 0, 0, 1, 1, 0}},
    };
    NodeVexilWarrior* warrior = Warrior();
    Entries spawned;
    spawned.buffable = warrior;
    spawned.destroyable = warrior;
    spawned.collectable = warrior;
    spawned.saveable = warrior;
    spawned.controllable = warrior;
    EXPECT_EQ(spawned.Counts(), enemy) << "the spawned warrior";
    for (const auto& c : cases) EXPECT_EQ(c.entries.Counts(), c.expected) << c.kind;

    for (GameObject* object : scene->GetRootGameObjects()) GameObject::Destroy(object);
    app->Tick();
    const Counts none{0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(spawned.Held(), none) << "the spawned warrior";
    for (const auto& c : cases) EXPECT_EQ(c.entries.Held(), none) << c.kind;
}

// The destroyable answers of a unit come from its record and its definition.
TEST_F(UnitBaseTest, TheDestroyableAnswersFollowTheRecord)
{
    LocalizationScope english;
    NodeVexilWarrior* unit = Warrior();
    auto& record = Record(unit);
    EXPECT_EQ(unit->GetName(), "Vexil Warrior") << "the definition's term, translated";
    EXPECT_EQ(unit->GetLife(), record.GetLife());
    EXPECT_EQ(unit->GetRandomHpDamageWhenInit(), record.GetDefinition()->randomHpDamage);
    EXPECT_EQ(unit->GetArmorTypeWhenInit(), record.GetDefinition()->armorType);
    EXPECT_EQ(unit->IsMetalic(), record.isMetalic);
    EXPECT_TRUE(unit->HasBlood());
    EXPECT_TRUE(unit->CanDespawn());
    unit->SetReviveCountdown(2);
    EXPECT_EQ(record.reviveCountdown, 2);

    // Revivable at most once, and only when the definition allows it.
    const struct {
        bool allowed;
        int revivedTimes;
        bool revivable;
    } revivals[] = {{true, 0, true}, {true, 1, false}, {true, 3, false}, {false, 0, false}};
    for (const auto& c : revivals) {
        record.isRevivable = c.allowed;
        record.revivedTimes = c.revivedTimes;
        EXPECT_EQ(unit->IsReviveable(), c.revivable) << c.allowed << " " << c.revivedTimes;
    }
    record.isRevivable = true;
    record.revivedTimes = 0;
    unit->Revive();
    EXPECT_EQ(unit->GetRevivedTimes(), 1);
    EXPECT_FALSE(unit->IsReviveable());

    // Only an active unit is destroyable; the star-god boss must also have been activated.
    unit->SetActive(false);
    EXPECT_FALSE(unit->IsDestroyable());
    unit->SetActive(true);
    EXPECT_TRUE(unit->IsDestroyable());
    auto* boss = Place<NodeVexilOrrivax>(*scene, "Orrivax").destroyable;
    auto* bossRecord = dynamic_cast<NodeVexilOrrivaxData*>(dynamic_cast<NodeVexilOrrivax*>(boss)->Data().get());
    ASSERT_NE(bossRecord, nullptr);
    for (const bool active : {false, true}) {
        for (const bool activated : {false, true}) {
            bossRecord->isActive = active;
            bossRecord->isActivated = activated;
            EXPECT_EQ(boss->IsDestroyable(), active && activated) << active << " " << activated;
        }
    }

    // The hit points are the renderer's "_HIT_" points: the four corners added at initialisation.
    std::vector<std::string> names;
    for (GameObject* point : unit->GetHitPoints()) names.push_back(point->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"POINT_HIT_200", "POINT_HIT_201", "POINT_HIT_202", "POINT_HIT_203"}));
    EXPECT_EQ(unit->GetDefaultHitPoint(), unit->GetHitPoints().front());
    INodeTacticalPointCollectable& collectable = *unit;
    EXPECT_EQ(collectable.GetHitPoints(), unit->GetHitPoints());
}

// Cognition points: one to collect from a dead warrior, never below 0 nor above the maximum.
TEST_F(UnitBaseTest, CognitionPointsAreCollectedFromTheDeadWithinTheirRange)
{
    NodeVexilWarrior* unit = Warrior();
    EXPECT_EQ(unit->GetTacticalPointMax(), 1);
    EXPECT_EQ(unit->GetTacticalPoint(), 1);
    EXPECT_FALSE(unit->CanBeCollected()) << "alive";
    unit->GetLife()->Set(EntityLife::TYPE::HEALTH, 0);
    EXPECT_TRUE(unit->CanBeCollected());
    unit->Collect(1);
    EXPECT_EQ(unit->GetTacticalPoint(), 0);
    EXPECT_FALSE(unit->CanBeCollected()) << "nothing left";

    const struct {
        int points;
        bool refill;
        int nb;
        int expected;
    } cases[] = {{1, false, 5, 0}, {1, false, -2, 1}, {0, true, 3, 1}, {1, true, -4, 0}, {0, false, -1, 0}};
    INodeTacticalPointCollectable& collectable = *unit;
    for (const auto& c : cases) {
        dynamic_cast<NodeControllableCollectableData&>(Record(unit)).tacticalPoint = c.points;
        c.refill ? collectable.Refill(c.nb) : collectable.Collect(c.nb);
        EXPECT_EQ(collectable.GetTacticalPoint(), c.expected) << c.points << (c.refill ? " refill " : " collect ") << c.nb;
    }
    // The collectable's Active follows the unit and its setter does not change it.
    collectable.SetActive(false);
    EXPECT_TRUE(collectable.GetActive());
    unit->SetActive(false);
    EXPECT_FALSE(collectable.GetActive());
}

// What: a unit's buffs and name across initialisation and a restore.
// Actions: give the record a buff, initialise it again; add a buff, copy the record through the save serializer, inject it.
// End state: initialisation empties the buffs; the restored unit holds the saved buff and keeps its translated name.
TEST_F(UnitBaseTest, BuffsAreSavedWhileAFreshUnitStartsWithout)
{
    LocalizationScope english;
    NodeVexilWarrior* unit = Warrior();
    auto buff = std::make_shared<Data::Buff>();
    buff->buffName = "Guard";
    unit->GetBuffs().Add(buff);
    Record(unit).Initialize(unit);
    EXPECT_TRUE(unit->GetBuffs().GetList().empty()) << "initialisation starts without buffs";

    unit->GetBuffs().Add(buff);
    ASSERT_NO_FATAL_FAILURE(Restore(unit));
    ASSERT_EQ(unit->GetBuffs().GetList().size(), 1u);
    EXPECT_EQ(unit->GetBuffs().GetList()[0]->buffName, "Guard");
    EXPECT_EQ(unit->GetName(), "Vexil Warrior") << "the name term is carried over, not saved";
    EXPECT_EQ(unit->GetTacticalPoint(), 1);
}

// The servant troop and the Raggant spawned as the mission does are set up from their entities'
// definition copies; only the Raggant yields cognition points. The turn entry starts at the
// initiative attribute, truncated, times 100.
TEST_F(UnitBaseTest, TheServantTroopAndTheRaggantAreSetUpFromTheirEntities)
{
    const struct {
        const char* what;
        NodeControllable* unit;
        int initiative;
        bool revivable;
        bool collectable;
    } cases[] = {
        {"drudge", Spawn<Drudge>("Troop_Drudge"), 8, false, false},
        {"raggant", Spawn<VexilRaggant>("Vexil Raggant"), 16, true, true},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.unit, nullptr) << c.what;
        const NodeControllableData& record = Record(c.unit);
        ASSERT_NE(record.GetDefinition(), nullptr) << c.what;
        EXPECT_EQ(record.entity, c.unit->GetEntity()) << c.what;
        EXPECT_TRUE(record.isActive) << c.what;
        EXPECT_EQ(record.initiative, c.initiative) << c.what;
        EXPECT_EQ(record.unitName, record.GetDefinition()->unitName) << c.what;
        EXPECT_EQ(c.unit->IsReviveable(), c.revivable) << c.what;
        auto* collectable = dynamic_cast<INodeTacticalPointCollectable*>(c.unit);
        EXPECT_EQ(collectable != nullptr, c.collectable) << c.what;
        if (collectable) { EXPECT_EQ(collectable->GetTacticalPoint(), 1) << c.what; }

        const float drawn = c.unit->GetAttributes().GetValue<Data::AttributeInitiative>();
        const auto entries = c.unit->GetTurnEntityControllables();
        ASSERT_EQ(entries.size(), 1u) << c.what;
        EXPECT_EQ(entries[0]->NodeControllable(), c.unit) << c.what;
        EXPECT_EQ(entries[0]->GetInitiative(std::numeric_limits<int>::max()), static_cast<int>(drawn) * 100) << c.what;
    }
}

// A drone's record names its owner and the unit it follows by their nodes' unique ids; following
// nothing stores the empty GUID. The fields come back through a save copy.
TEST_F(UnitBaseTest, ADroneRecordNamesItsOwnerAndWhomItFollowsByTheirIds)
{
    const auto placeWithId = [this](const char* name, const Brasswick::Engine::Guid& guid) {
        GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(guid);
        return object;
    };
    const auto commanderId = Brasswick::Engine::Guid::New();
    const auto warriorId = Brasswick::Engine::Guid::New();
    GameObject* commanderObject = placeWithId("Commander", commanderId);
    commanderObject->AddComponent<Node>();
    auto* commander = commanderObject->AddComponent<NodeForgewright>();
    GameObject* warriorObject = placeWithId("Warrior", warriorId);
    warriorObject->AddComponent<Node>();
    auto* warrior = warriorObject->AddComponent<NodeVexilWarrior>();

    NodeOrbdroneData record;
    record.Owner(commander);
    EXPECT_EQ(record.ownerGuid, commanderId);
    record.Follow(warrior);
    EXPECT_EQ(record.followGuid, warriorId);
    record.Follow(nullptr);
    EXPECT_EQ(record.followGuid, Brasswick::Engine::Guid());
    EXPECT_EQ(record.GetFollowable(), nullptr);
    record.Owner(nullptr);
    EXPECT_EQ(record.ownerGuid, Brasswick::Engine::Guid());

    record.Owner(commander);
    record.Follow(commander);
    record.indexFollowPoint = 2;
    std::shared_ptr<Cindral::Saves::ISavedInjectable> saved = std::make_shared<NodeOrbdroneData>(record);
    std::shared_ptr<Cindral::Saves::ISavedInjectable> loaded;
    ASSERT_TRUE(Cindral::Saves::SaveTypes::GetSerializer().Copy(saved, loaded).ok);
    auto* copy = dynamic_cast<NodeOrbdroneData*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ownerGuid, commanderId);
    EXPECT_EQ(copy->followGuid, commanderId);
    EXPECT_EQ(copy->indexFollowPoint, 2);
}

} // namespace
} // namespace EntityTests
