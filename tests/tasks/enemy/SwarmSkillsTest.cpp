// The construct's swarm laying and the swarm's repair: the cell the swarm is laid on, the members
// that crawl out of the construct one lane each, what ends a laying before it is paid, and the
// repair of one unit by the skill's heal values.

#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/TaskConfig.h"
#include "blackbox/TimelineConfig.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "entities/INodeExtension.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilSpindrelCrawlith.h"
#include "entities/VexilSpindrelCrawlithDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/Search.h"
#include "hub/Mission.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/enemy/TaskSkillCrawlithSpawnMitesExecute.h"
#include "tasks/enemy/TaskSkillMitesHealExecute.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/unitturn/SkillTaskTypes.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepNodeMitesAnimateState.h"
#include "timelines/StepNodeMitesExitCrawlith.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"
#include "support/TaskRunNotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Blackbox::Timelines::TimelineConfig;
using Entities::NodeMites;
using Entities::NodeMitesData;
using Entities::NodeVexilSpindrelCrawlith;
using Strings = std::vector<std::string>;
using HEALTH = Entities::EntityLife::TYPE;

constexpr const char* EXIT_SOUND = "event:/ANIMATIONS_PERSONNAGES/MITES/M_Anim_Mites_Sortie_testDebug";

// The battle room of the skill tests with the mission's spawn configuration (its swarm-trap
// deployment the content swarm of four), a turn order and the effect library; the drudge on
// (2, 2), the warrior on (6, 2), the construct of the test content on (4, 6).
class SwarmSkillsTest : public SkillTaskBaseFixture {
    // The battle rules' runs, noted beside the stand-in notes.
    SupportTests::TaskRunNotes taskRuns;

protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "units");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        Battle::BattleManager::gridManager = manager;
        DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
        DungeonManager::mission->randomSpawnConfig = content.Named<Exploration::RandomSpawnConfig>("SpawnConfig_Default");
        ASSERT_NE(DungeonManager::mission->randomSpawnConfig, nullptr);
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        Battle::BattleManager::turnManager = turns;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        if (!effects) effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        ASSERT_NE(effects, nullptr);
        effects->crawlithSpawnMite = "Effects/VFX/crawlithSpawnMite";
        effects->heal = "Effects/VFX/heal";
        crawlith = Construct("TestUnit_VexilSpindrelCrawlith", "Crawlith", 4, 6);
        ASSERT_NE(crawlith, nullptr);
        lay = crawlith->GetSkills().Get(Data::SkillBehaviourTag::TAG::SPAWN_MITE).get();
        ASSERT_NE(lay, nullptr) << "the test construct carries the laying";
        lanes.Describe<Timelines::StepNodeMitesExitCrawlith>([](const Timelines::StepNodeMitesExitCrawlith& step) {
            return LaneReader::Vector(step.GetDestination()) + " delay " + LaneReader::Number(step.GetDelay());
        });
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
    }
    void TearDown() override
    {
        Battle::BattleManager::turnManager = nullptr;
        DungeonManager::mission = nullptr;
        SkillTaskBaseFixture::TearDown();
    }

    NodeVexilSpindrelCrawlith* Construct(const std::string& definition, const std::string& name, int x, int z)
    {
        auto* unit = units.Spawn<Entities::VexilSpindrelCrawlith>(
            *app, content.Named<Entities::VexilSpindrelCrawlithDataBase>(definition), name, grid->GetNode(x, z), vexil);
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }
    // The mission's swarm-trap deployment replaced by one swarm of the content set set to `number` members.
    void SwarmOf(int number)
    {
        auto config = std::make_shared<Exploration::RandomSpawnConfig>(*DungeonManager::mission->randomSpawnConfig);
        auto mite = std::make_shared<Entities::VexilMite>();
        mite->RefData(content.Named<Entities::VexilMiteDataBase>("TestUnit_VexilMite"));
        mite->number = number;
        Exploration::RandomSpawnDeploymentInteractive deployment;
        deployment.entities = {mite};
        config->miteTrapDeployments = {deployment};
        DungeonManager::mission->randomSpawnConfig = config;
    }
    bool Lay(Entities::INodeSkillable* caster, Data::ISkill* skill)
    {
        return lanes.Run(*app, std::make_shared<Enemy::Tasks::TaskSkillCrawlithSpawnMitesExecute>(caster, skill), 1500);
    }
    std::vector<NodeMites*> Swarms() const { return Cindral::Config::Search::NodeMites.GetAll().ToList(); }
    static NodeMitesData& Record(NodeMites& swarm) { return *std::dynamic_pointer_cast<NodeMitesData>(swarm.Data()); }
    static long long Health(Entities::INodeDestroyable& unit) { return unit.GetLife()->Get(HEALTH::HEALTH); }
    static long long MaxHealth(Entities::INodeDestroyable& unit) { return unit.GetLife()->GetMax(HEALTH::HEALTH); }
    static int Uses(Data::ISkill* skill) { return skill && skill->GetData() ? skill->GetData()->nbUseTotal : -1; }
    static bool Touches(const Grids::GridNode* a, const Grids::GridNode* b)
    {
        return a && b && a != b && std::abs(a->x - b->x) <= 1 && std::abs(a->z - b->z) <= 1;
    }
    Strings Kinds(TimelineConfig::LAYER lane) const
    {
        Strings kinds;
        for (const auto& entry : lanes.Lane(lane)) kinds.push_back(entry.kind);
        return kinds;
    }
    int ExitSounds() const
    {
        int count = 0;
        for (const auto& entry : lanes.Of<Blackbox::Steps::StepFmodEventPlayOneShotAttached>()) {
            if (entry.As<Blackbox::Steps::StepFmodEventPlayOneShotAttached>()->GetItem() == EXIT_SOUND) ++count;
        }
        return count;
    }
    int InTurnOrder() const { return static_cast<int>(turns->GetTurnEntities().size()); }

    Battle::TurnManager* turns = nullptr;
    NodeVexilSpindrelCrawlith* crawlith = nullptr;
    Data::ISkill* lay = nullptr;
    LaneReader lanes;
};

// What is tested: the construct lays a swarm beside itself, twice.
// Actions: the mission's swarm set to three members; the construct on (4, 6) lays; then lays again.
// Expected: a swarm on a walkable cell touching the construct, that cell now closed; four member
// models in its four slots, its record saying 3, health four members' worth and full; members on
// lanes 100000 to 100003, each opened by a wait on lane 0's last step; the exit sound once; the
// construct turned away from the cell; the dialog once; paid; in the turn order after a 1 s
// wait. The second swarm stands on another cell.
TEST_F(SwarmSkillsTest, TheConstructLaysASwarmOfFourOnAFreeCellBesideIt)
{
    SwarmOf(3);
    const int before = InTurnOrder();
    ASSERT_TRUE(Lay(crawlith, lay));
    lanes.Frames(*app, 450);
    const std::vector<NodeMites*> laid = Swarms();
    ASSERT_EQ(laid.size(), 1u);
    NodeMites* swarm = laid.front();
    Grids::GridNode* cell = swarm->GetGridNode();
    EXPECT_TRUE(Touches(cell, crawlith->GetGridNode()));
    Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    EXPECT_FALSE(cell->Walkable()) << "the swarm's cell is closed";

    EXPECT_EQ(Record(*swarm).initialNumber, 3);
    ASSERT_EQ(swarm->GetMitesCount(), 4) << "always four members";
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(swarm->GetMiteModel(k), nullptr);
        EXPECT_TRUE(swarm->GetMiteModel(k)->ActiveSelf());
        EXPECT_EQ(swarm->GetMiteModel(k)->GetTransform().Parent(), &swarm->GetPosition(k)->position->GetTransform());
    }
    const int miteHealth = Record(*swarm).miteHealth;
    EXPECT_EQ(MaxHealth(*swarm), 4 * miteHealth);
    EXPECT_EQ(Health(*swarm), 4 * miteHealth);
    EXPECT_EQ(InTurnOrder(), before + 1);
    EXPECT_EQ(Uses(lay), 1) << "paid";
    EXPECT_EQ(Notes({"TaskBattleDialogCrawlithSpawn"}), (Strings{"TaskBattleDialogCrawlithSpawn Crawlith"}));

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto lane = TimelineConfig::GetCharacterLayer(i);
        EXPECT_EQ(Kinds(lane), (Strings{"StepWaitLastStepLayer", "StepCallback", "StepWaitFrame", "StepWaitFrame",
                                        "StepNodeMitesExitCrawlith", "StepTransformReparent", "StepCallback", "StepCallback"}));
        const auto steps = lanes.Lane(lane);
        EXPECT_EQ(steps[4].Text(), "StepNodeMitesExitCrawlith " +
                                       LaneReader::Vector(swarm->GetPosition(i)->position->GetTransform().Position()) + " delay 0");
    }
    EXPECT_TRUE(Kinds(TimelineConfig::GetCharacterLayer(4)).empty());
    EXPECT_EQ(ExitSounds(), 1) << "with the first member only";

    // The construct faces away from the cell: it looks at its centre minus the way to the cell.
    const auto looks = lanes.Of<Timelines::StepINodeLookAt>();
    ASSERT_FALSE(looks.empty());
    const glm::vec3 centre = crawlith->GetCenterPosition();
    EXPECT_EQ(LaneReader::Vector(looks.front().As<Timelines::StepINodeLookAt>()->GetPoint()),
              LaneReader::Vector(centre - (cell->Position() - centre)));

    // The construct's own lane, in the order the laying shows it; the turn list refresh is the payment.
    Strings main;
    for (const auto& entry : lanes.Lane(TimelineConfig::LAYER::DEFAULT)) {
        if (entry.kind == "StepINodeLookAt" || entry.kind == "StepVFXPlay" || entry.kind == "StepINodeTeleport" ||
            entry.kind == "StepGameObjectShow" || entry.kind == "StepINodeAnimateState" || entry.kind == "StepWaitForNodeEvent" ||
            entry.kind == "StepFmodEventPlayOneShotAttached" || entry.kind == "StepNodeCleanTriggerEvents" ||
            entry.kind == "StepUITurnEntitiesRefresh" || entry.kind == "StepWait") {
            main.push_back(entry.kind == "StepINodeLookAt" ? entry.kind : entry.Text());
        }
    }
    EXPECT_EQ(main, (Strings{"StepINodeLookAt", "StepVFXPlay crawlithSpawnMite at " + LaneReader::Vector(centre), "StepINodeTeleport",
                             "StepGameObjectShow", "StepINodeAnimateState Crawlith Laying", "StepWaitForNodeEvent Crawlith Spawn_Mite",
                             std::string("StepFmodEventPlayOneShotAttached ") + EXIT_SOUND + " on Crawlith",
                             "StepINodeAnimateState Crawlith Laying_End", "StepNodeCleanTriggerEvents", "StepUITurnEntitiesRefresh",
                             "StepWait 1", "StepUITurnEntitiesRefresh"}));

    lanes.Clear();
    ASSERT_TRUE(Lay(crawlith, lay));
    lanes.Frames(*app, 450);
    const std::vector<NodeMites*> both = Swarms();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0]->GetGridNode(), both[1]->GetGridNode()) << "two layings use two cells";
    for (NodeMites* each : both) EXPECT_TRUE(Touches(each->GetGridNode(), crawlith->GetGridNode()));
}

// What is tested: what ends a laying before it is paid, and who speaks.
// Actions: per row, the battle set up as the row says, then the row's caster lays.
// Expected: nothing laid, unpaid, only the turn queued (or nothing at all with no cell) for the
// failing rows; the warrior given the skill lays without the construct's dialog.
TEST_F(SwarmSkillsTest, ALayingWithNowhereOrNothingToLayEndsUnpaid)
{
    struct Row {
        const char* what;
        std::function<void()> setUp;
        bool byWarrior;
        bool laid;
        Strings shown;
    };
    const auto noDeployment = [&] {
        auto config = std::make_shared<Exploration::RandomSpawnConfig>(*DungeonManager::mission->randomSpawnConfig);
        config->miteTrapDeployments.clear();
        DungeonManager::mission->randomSpawnConfig = config;
    };
    const auto notASwarm = [&] {
        auto config = std::make_shared<Exploration::RandomSpawnConfig>(*DungeonManager::mission->randomSpawnConfig);
        config->miteTrapDeployments = config->sarcophagusDeployments;
        DungeonManager::mission->randomSpawnConfig = config;
    };
    std::vector<Grids::GridNode*> walled;
    const auto wallIn = [&] {
        for (Grids::GridNode* cell : Entities::INodeExtension::GetOutlineGridNodes(crawlith, false, nullptr)) {
            if (cell && cell->Walkable()) {
                cell->SetWalkable(false, true);
                walled.push_back(cell);
            }
        }
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    };
    const std::vector<Row> rows{
        {"no walkable cell around the construct", wallIn, false, false, {}},
        {"no swarm-trap deployment", noDeployment, false, false, {"StepINodeLookAt"}},
        {"a deployment that is not a swarm", notASwarm, false, false, {"StepINodeLookAt"}},
        {"another kind with the skill", [] {}, true, true, {}},
    };
    const auto shipped = DungeonManager::mission->randomSpawnConfig;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DungeonManager::mission->randomSpawnConfig = shipped;
        row.setUp();
        Entities::INodeSkillable* caster = crawlith;
        Data::ISkill* skill = lay;
        if (row.byWarrior) {
            warrior->Record().isActive = true;
            skill = Give(*warrior, "Vexil Crawlith Spawn Mites");
            caster = warrior;
        }
        const int before = InTurnOrder();
        StandInCalls::Clear();
        lanes.Clear();
        ASSERT_TRUE(Lay(caster, skill));
        lanes.Frames(*app, 450);
        EXPECT_EQ(Swarms().size(), row.laid ? 1u : 0u);
        EXPECT_EQ(Uses(skill), row.laid ? 1 : 0);
        EXPECT_EQ(InTurnOrder(), before + (row.laid ? 1 : 0));
        EXPECT_TRUE(Notes({"TaskBattleDialogCrawlithSpawn"}).empty()) << "the construct alone speaks";
        if (!row.laid) {
            Strings kinds;
            for (const auto& entry : lanes.All()) kinds.push_back(entry.kind);
            EXPECT_EQ(kinds, row.shown);
        }
        for (Grids::GridNode* cell : walled) cell->SetWalkable(true, true);
        walled.clear();
        for (NodeMites* swarm : Swarms()) Brasswick::Engine::GameObject::DestroyImmediate(swarm->GetGameObject());
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    }
}

// What is tested: a construct whose model lacks the members' exit point.
// Actions: a construct of the test content whose template has no "POINT_SPAWN_MITE" lays.
// Expected: one content error naming the unit and its template file; the members still come
// out, from the model's own node, and the swarm is laid.
TEST_F(SwarmSkillsTest, AConstructWithoutItsExitPointLaysFromItsModel)
{
    NodeVexilSpindrelCrawlith* bare = Construct("TestUnit_VexilSpindrelCrawlith_NoSpawnPoint", "Bare", 8, 8);
    ASSERT_NE(bare, nullptr);
    Data::ISkill* skill = bare->GetSkills().Get(Data::SkillBehaviourTag::TAG::SPAWN_MITE).get();
    ASSERT_NE(skill, nullptr);
    LogCapture logs;
    ASSERT_EQ(Enemy::Tasks::TaskSkillCrawlithSpawnMitesExecute::SpawnPoint(*bare), bare->GetNodeRenderer()->GetTransform())
        << "the renderer's own node";
    EXPECT_EQ(logs.Count(Brasswick::Engine::LogType::Error,
                         {"Bare", "POINT_SPAWN_MITE", "TestUnit_VexilSpindrelCrawlith_NoSpawnPoint",
                          "templates/Entities/VexilSpindrelCrawlithNoSpawnPoint.json"}),
              1)
        << logs.Text();
    EXPECT_NE(Enemy::Tasks::TaskSkillCrawlithSpawnMitesExecute::SpawnPoint(*crawlith), crawlith->GetNodeRenderer()->GetTransform())
        << "the shipped template has the point";

    ASSERT_TRUE(Lay(bare, skill));
    lanes.Frames(*app, 450);
    ASSERT_EQ(Swarms().size(), 1u);
    EXPECT_EQ(Swarms().front()->GetMitesCount(), 4);
}

// The steps of the repair the rows read, in queue order.
Strings RepairTexts(const LaneReader& lanes)
{
    return lanes.TextsOf({"StepINodeLookAt", "StepNodeMitesAnimateState", "StepWaitForNodeEvent", "StepHUDINodeTextInfoShow",
                          "StepVFXPlay", "StepNodeCleanTriggerEvents", "StepWait", "StepUITurnEntitiesRefresh"});
}

// What is tested: the swarm's repair of one unit.
// Actions: per row, a swarm of four beside the warrior repairs it, the row's attack kind set and
// its health the row's amount short of its maximum.
// Expected: paid first whatever the kind; the turn toward it, the repair trigger, its event
// waited, the repair, the heal effect at the warrior scaled (1, 1, 1), the events cleared, 2 s;
// health up by 3, held to the maximum; a full warrior gets a hit without values and keeps its life.
TEST_F(SwarmSkillsTest, ASwarmRepairsOneUnitByItsHealValues)
{
    using TYPE = Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE;
    auto* swarm = units.Spawn<Entities::VexilMite>(*app, content.Named<Entities::VexilMiteDataBase>("TestUnit_VexilMite"), "Swarm",
                                                    grid->GetNode(6, 4), vexil);
    ASSERT_NE(swarm, nullptr);
    Data::ISkill* mend = swarm->GetSkills().Get(Data::SkillBehaviourTag::TAG::MITE_HEAL).get();
    ASSERT_NE(mend, nullptr) << "the test swarm carries the repair";
    lanes.Describe<Timelines::StepNodeMitesAnimateState>([](const Timelines::StepNodeMitesAnimateState& step) {
        return Entities::NodeConfig::ToString(step.GetTrigger());
    });
    struct Row {
        const char* what;
        TYPE kind;
        long long missing;
        long long healed;
    };
    const std::vector<Row> rows{
        {"5 missing", TYPE::NORMAL, 5, 3},
        {"1 missing: held to the maximum", TYPE::SPECIAL, 1, 1},
        {"full", TYPE::OPPORTUNITY, 0, 0},
        {"full, counter-attack", TYPE::COUNTER_ATTACK, 0, 0},
    };
    int paid = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const long long max = MaxHealth(*warrior);
        warrior->GetLife()->Set(HEALTH::HEALTH, max - row.missing);
        auto task = std::make_shared<Enemy::Tasks::TaskSkillMitesHealExecute>(swarm, mend);
        auto info = std::make_shared<Grids::TargetDestroyableInfo>(swarm, warrior);
        const auto targeting = mend->Get<Data::SkillBehaviourTarget>();
        info->SetResearcher(targeting ? targeting->GetDefaultInfo() : nullptr);
        task->AddTargetInfo(std::make_shared<Grids::TargetDestroyableInfo>(swarm, drudge));
        task->AddTargetInfo(info);
        task->SetAttackType(row.kind);
        EXPECT_EQ(task->GetAttackType(), TYPE::NONE);
        EXPECT_TRUE(task->CanExecute());
        lanes.Clear();
        ASSERT_TRUE(lanes.Run(*app, task, 900));
        lanes.Frames(*app, 90);
        EXPECT_EQ(Uses(mend), ++paid) << "paid whatever the attack kind";
        EXPECT_EQ(Health(*warrior), max - row.missing + row.healed);
        const std::string repaired = "StepHUDINodeTextInfoShow Warrior 2 | health: +" + std::to_string(row.healed) + " repaired";
        EXPECT_EQ(RepairTexts(lanes), (Strings{"StepUITurnEntitiesRefresh", "StepINodeLookAt Swarm (21.5, 0, 27.5) 360 InSine",
                                               "StepNodeMitesAnimateState Repair", "StepWaitForNodeEvent Swarm Repair_End", repaired,
                                               "StepUITurnEntitiesRefresh", "StepVFXPlay heal at (21.5, 0, 27.5)",
                                               "StepNodeCleanTriggerEvents", "StepWait 2"}));
        const auto effects = lanes.Of<Blackbox::Steps::StepVFXPlay<Effects::VFX>>();
        ASSERT_EQ(effects.size(), 1u);
        const auto* effect = effects.front().As<Blackbox::Steps::StepVFXPlay<Effects::VFX>>();
        EXPECT_EQ(LaneReader::Vector(effect->GetOrigin()), LaneReader::Vector(warrior->GetCenterPosition()));
        ASSERT_NE(effect->GetVfx(), nullptr);
        EXPECT_EQ(LaneReader::Vector(effect->GetVfx()->GetGameObject()->GetTransform().LocalScale()),
                  LaneReader::Vector(glm::vec3(1.0f)));
    }
}

// What is tested: the executions load by name and the shipped units carry the skills.
// Actions: make the four classes by name; read the shipped construct's and swarm's skills.
// Expected: each class under its name; the construct's laying and the swarm's repair name them.
TEST_F(SwarmSkillsTest, TheShippedConstructAndSwarmCarryTheirSkills)
{
    const auto& table = UnitTurn::Tasks::SkillTaskTypes::Get();
    for (const char* name : {"TaskSkillCrawlithSpawnMitesPrepare", "TaskSkillCrawlithSpawnMitesExecute", "TaskSkillMitesHealPrepare",
                             "TaskSkillMitesHealExecute"}) {
        SCOPED_TRACE(name);
        const auto task = table.Create(name);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(Blackbox::BlackboxText::TypeName(typeid(*task)), name);
    }
    struct Row {
        std::shared_ptr<Entities::EntityControllableDataBase> definition;
        Data::SkillBehaviourTag::TAG tag;
        std::string execution;
    };
    const std::vector<Row> rows{
        {content.Named<Entities::VexilSpindrelCrawlithDataBase>("VexilSpindrelCrawlith_Default"), Data::SkillBehaviourTag::TAG::SPAWN_MITE,
         "TaskSkillCrawlithSpawnMitesExecute"},
        {content.Named<Entities::VexilMiteDataBase>("Vexil Mite"), Data::SkillBehaviourTag::TAG::MITE_HEAL, "TaskSkillMitesHealExecute"},
    };
    for (const Row& row : rows) {
        ASSERT_NE(row.definition, nullptr);
        SCOPED_TRACE(row.definition->name);
        std::string found;
        for (const auto& skill : row.definition->skills) {
            const auto tag = skill ? skill->Get<Data::SkillBehaviourTag>() : nullptr;
            const auto tasks = skill ? skill->Get<Data::SkillBehaviourTask>() : nullptr;
            if (!tag || !tasks || !tag->Has(row.tag)) continue;
            if (const auto made = tasks->GetTaskExecute()) found = Blackbox::BlackboxText::TypeName(typeid(*made));
            if (const auto made = tasks->GetTaskAttackExecute()) found = Blackbox::BlackboxText::TypeName(typeid(*made));
        }
        EXPECT_EQ(found, row.execution);
    }
}

} // namespace
} // namespace SkillTaskBaseTests
