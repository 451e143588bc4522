#include "UnitKindFixture.h"

#include "data/AttributeCognitionPointCollect.h"
#include "data/AttributeLumivellRadius.h"
#include "entities/Brulgoth.h"
#include "entities/Drudge.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerMelee.h"
#include "entities/HalvanniVanguard.h"
#include "entities/HalvanniVanguardMelee.h"
#include "entities/INodeHacker.h"
#include "entities/INodePlayable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/MorvaneInfiltrator.h"
#include "entities/MorvaneThrandel.h"
#include "entities/Node.h"
#include "entities/NodeBrulgoth.h"
#include "entities/NodeBrulgothData.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeDrudgeData.h"
#include "entities/NodeHalvanniRanger.h"
#include "entities/NodeHalvanniRangerData.h"
#include "entities/NodeHalvanniRangerMelee.h"
#include "entities/NodeHalvanniRangerMeleeData.h"
#include "entities/NodeHalvanniVanguard.h"
#include "entities/NodeHalvanniVanguardData.h"
#include "entities/NodeHalvanniVanguardMelee.h"
#include "entities/NodeHalvanniVanguardMeleeData.h"
#include "entities/NodeMorvaneInfiltrator.h"
#include "entities/NodeMorvaneInfiltratorData.h"
#include "entities/NodeMorvaneThrandel.h"
#include "entities/NodeMorvaneThrandelData.h"
#include "entities/NodeUlmarothRobot.h"
#include "entities/NodeUlmarothRobotData.h"
#include "entities/UlmarothRobot.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/Search.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using Cindral::Config::Search;

// The player's nine troop kinds spawned from the content set as the mission spawns them, their
// names in English.
class TroopTest : public UnitKindFixture {
protected:
    void SetUp() override
    {
        UnitKindFixture::SetUp();
        if (HasFatalFailure()) return;
        Brasswick::Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
    }
    void TearDown() override
    {
        Brasswick::Engine::LocalizationManager::Reset();
        UnitKindFixture::TearDown();
    }
    static void Restore(NodeControllable& unit) { RestoreThroughSave(unit); }
};

// What is tested: the troop traits of all nine kinds. Actions: spawn and initialise each, read
// its answers, give it a collection modifier and a collect, then a save round trip.
// Expected: playable collectors that may not collect (cap 0, collects still counted), no
// cognition points of their own, no tactical points for moves, data-net radius and collection 0,
// the seven never metallic and the machines by their flag, aimed at and searched from their
// authored points (the seven: the first corner point and their own object); the round trip keeps
// the name and makes a new researcher.
TEST_F(TroopTest, EveryTroopHasTheTroopTraits)
{
    struct Row {
        const char* definition;
        std::function<NodeControllable*()> spawn;
        std::type_index kind;
        std::type_index record;
        const char* name;
        bool machine;
    };
    const std::vector<Row> rows{
        {"Troop_Drudge", [&] { return Spawn<Drudge>("Troop_Drudge"); }, typeid(NodeDrudge), typeid(NodeDrudgeData), "Drudge",
         false},
        {"Troop_MorvaneInfiltrator", [&] { return Spawn<MorvaneInfiltrator>("Troop_MorvaneInfiltrator"); },
         typeid(NodeMorvaneInfiltrator), typeid(NodeMorvaneInfiltratorData), "Morvane Infiltrator", false},
        {"Troop_MorvaneThrandel", [&] { return Spawn<MorvaneThrandel>("Troop_MorvaneThrandel"); }, typeid(NodeMorvaneThrandel),
         typeid(NodeMorvaneThrandelData), "Morvane Thrandel", false},
        {"Troop_HalvanniRanger", [&] { return Spawn<HalvanniRanger>("Troop_HalvanniRanger"); }, typeid(NodeHalvanniRanger),
         typeid(NodeHalvanniRangerData), "Halvanni Ranger", false},
        {"Troop_HalvanniRangerMelee", [&] { return Spawn<HalvanniRangerMelee>("Troop_HalvanniRangerMelee"); },
         typeid(NodeHalvanniRangerMelee), typeid(NodeHalvanniRangerMeleeData), "Halvanni Ranger Melee", false},
        {"Troop_HalvanniVanguard", [&] { return Spawn<HalvanniVanguard>("Troop_HalvanniVanguard"); },
         typeid(NodeHalvanniVanguard), typeid(NodeHalvanniVanguardData), "Halvanni Vanguard", false},
        {"Troop_HalvanniVanguardMelee", [&] { return Spawn<HalvanniVanguardMelee>("Troop_HalvanniVanguardMelee"); },
         typeid(NodeHalvanniVanguardMelee), typeid(NodeHalvanniVanguardMeleeData), "Halvanni Vanguard Melee", false},
        {"Troop_Brulgoth", [&] { return Spawn<Brulgoth>("Troop_Brulgoth"); }, typeid(NodeBrulgoth), typeid(NodeBrulgothData),
         "Brulgoth", true},
        {"Troop_UlmarothRobot", [&] { return Spawn<UlmarothRobot>("Troop_UlmarothRobot"); }, typeid(NodeUlmarothRobot),
         typeid(NodeUlmarothRobotData), "Ulmaroth Robot", true},
    };
    bool metallicDefinitionOfTheSeven = false;
    bool dataNetDefinition = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.definition);
        NodeControllable* unit = row.spawn();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(std::type_index(typeid(*unit)), row.kind);
        EXPECT_EQ(std::type_index(typeid(*unit->Data())), row.record);
        const auto* definition = unit->Record().GetDefinition();
        ASSERT_NE(definition, nullptr);

        auto* playable = dynamic_cast<INodePlayable*>(unit);
        ASSERT_NE(playable, nullptr);
        EXPECT_EQ(playable->GetName(), row.name);
        EXPECT_EQ(unit->GetName(), row.name);
        EXPECT_EQ(dynamic_cast<INodeTacticalPointCollectable*>(unit), nullptr);
        EXPECT_FALSE(unit->CanUseTacticalPoint());
        EXPECT_EQ(unit->IsReviveable(), definition->reviveable);

        // Metal: the seven never, the machines as their record says.
        metallicDefinitionOfTheSeven = metallicDefinitionOfTheSeven || (!row.machine && definition->isMetalic);
        for (const bool flag : {true, false}) {
            unit->Record().isMetalic = flag;
            EXPECT_EQ(unit->IsMetalic(), row.machine && flag) << flag;
        }

        ASSERT_NE(unit->GetDefaultHitPoint(), nullptr);
        ASSERT_NE(unit->GetDefaultSearchPoint(), nullptr);
        EXPECT_EQ(unit->GetDefaultHitPoint()->Name(), row.machine ? "DefaultHitPoint" : "POINT_HIT_200");
        EXPECT_EQ(unit->GetDefaultSearchPoint()->Name(), row.machine ? "DefaultSearchPoint" : unit->GetGameObject()->Name());

        // The data net and collection are 0 whatever the definition gives.
        dataNetDefinition = dataNetDefinition || definition->lumivellRadius > 0.0f;
        auto& attributes = unit->GetAttributes();
        EXPECT_EQ(attributes.GetValue<Data::AttributeLumivellRadius>(), 0.0f);
        EXPECT_EQ(attributes.GetValue<Data::AttributeCognitionPointCollect>(), 0.0f);
        auto* hacker = dynamic_cast<INodeHacker*>(unit);
        ASSERT_NE(hacker, nullptr);
        EXPECT_EQ(hacker->GetRadiusMax(), 0.0f);

        // Never collects, even with a collection modifier; a collect is still counted.
        Data::AttributeCognitionPointCollect more(2.0f);
        attributes.AddModifier(more);
        EXPECT_FALSE(hacker->CanCollect());
        EXPECT_EQ(hacker->GetMaxCollectPerTurn(), 0);
        EXPECT_EQ(hacker->GetINodeControllable(), unit);
        hacker->Collect(2);
        EXPECT_EQ(hacker->GetNbCollect(), 2);

        const auto researcher = hacker->GetTargetResearcher();
        ASSERT_NE(researcher, nullptr);
        ASSERT_NO_FATAL_FAILURE(Restore(*unit));
        EXPECT_EQ(playable->GetName(), row.name) << "the name term is carried over, not saved";
        EXPECT_NE(hacker->GetTargetResearcher(), nullptr);
        EXPECT_NE(hacker->GetTargetResearcher(), researcher) << "the loaded record has a researcher of its own";
        EXPECT_EQ(hacker->GetNbCollect(), 2);
    }
    // The content set makes these answers differ from a plain reading of the definitions.
    EXPECT_TRUE(metallicDefinitionOfTheSeven);
    EXPECT_TRUE(dataNetDefinition);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// A machine whose template names no hit or search point: one warning per missing field, naming
// the unit and the field, and it answers as the other troops do.
TEST_F(TroopTest, AMachineWithoutItsAuthoredPointsWarnsAndAnswersAsATroop)
{
    log.entries.clear();
    GameObject* object = scene->CreateGameObject("Robot");
    object->AddComponent<Node>();
    object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
    auto* robot = object->AddComponent<NodeUlmarothRobot>();
    Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    for (const char* field : {"defaultHitPoint", "defaultSearchPoint", "brazimorCombustor"}) {
        EXPECT_EQ(log.Count(LogType::Warning, {"'Robot'", field}), 1) << field;
    }
    ASSERT_NE(robot->GetDefaultHitPoint(), nullptr);
    EXPECT_EQ(robot->GetDefaultHitPoint()->Name(), "POINT_HIT_200");
    EXPECT_EQ(robot->GetDefaultSearchPoint(), object);
    EXPECT_EQ(robot->brazimorCombustor.Get(), nullptr);
}

// The robot finds its flame arm by the template's path.
TEST_F(TroopTest, TheRobotCarriesItsFlameArm)
{
    NodeControllable* unit = Spawn<UlmarothRobot>("Troop_UlmarothRobot");
    auto* robot = dynamic_cast<NodeUlmarothRobot*>(unit);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->brazimorCombustor.Get(), robot->GetGameObject()->FindChild("Model/BrazimorCombustor"));
    EXPECT_NE(robot->brazimorCombustor.Get(), nullptr);
}

// A content root of its own, made before the application that reads it.
struct OwnContentRoot {
    TemporaryFolder folder;
};

class TroopTemplateTest : public OwnContentRoot, public ContentFixture {
protected:
    TroopTemplateTest() : ContentFixture(folder.Path()) {}

    // A robot template whose field names the child path given; its name is the field and path.
    std::string WriteRobot(const std::string& field, const std::string& path)
    {
        const std::string name = "Robot_" + field + "_" + path;
        std::filesystem::create_directories(folder / "templates");
        std::ofstream(folder / "templates" / (name + ".json"))
            << R"({"name": "Robot", "components": [{"type": "Node"}, {"type": "NodeRenderer3D"},)"
            << R"( {"type": "NodeUlmarothRobot", "fields": {")" << field << R"(": ")" << path << R"("}}],)"
            << R"( "children": [{"name": "Arm"}]})";
        return name;
    }
};

// A template naming a point that is not there does not load, and the error names the field.
TEST_F(TroopTemplateTest, ATemplateNamingAMissingPointFailsToLoadNamingTheField)
{
    for (const char* field : {"defaultHitPoint", "defaultSearchPoint", "brazimorCombustor"}) {
        SCOPED_TRACE(field);
        std::string error;
        GameObject* robot = app->Scenes().Instantiate(WriteRobot(field, "Arm"), nullptr, &error);
        EXPECT_NE(robot, nullptr) << error;
        if (robot) GameObject::Destroy(robot);
        app->Tick();

        error.clear();
        EXPECT_EQ(app->Scenes().Instantiate(WriteRobot(field, "Missing"), nullptr, &error), nullptr);
        EXPECT_NE(error.find(field), std::string::npos) << error;
        EXPECT_NE(error.find("Missing"), std::string::npos) << error;
    }
}

} // namespace
} // namespace EntityTests
