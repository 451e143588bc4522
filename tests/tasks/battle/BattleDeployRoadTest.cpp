// A battle's opening as the player sees it, headless, in the shipped Sethnar fight room: the
// enemies drawn onto the room's markers, the two commanders put at random in the spawn areas,
// the deployment with a reserve troop placed by hand, and the start of the first turn.

#include "BattleRoadFixture.h"

#include "blackbox/StepCameraCenter.h"
#include "entities/AreaSpawnData.h"
#include "entities/ColorConstant.h"
#include "entities/EntityLife.h"
#include "entities/IAreaSpawn.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/NodeHUDBattle.h"
#include "framework/camera/CameraContainer.h"
#include "framework/sound/FmodConfig.h"
#include "helpers/NodeName.h"
#include "helpers/SearchIAreaSpawnFactory.h"
#include "hub/Mission.h"
#include "platform/render/Decal.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TaskBattleLaunchDeploy.h"
#include "tasks/battle/TaskBattleRandomlyDeployCindralEntities.h"
#include "tasks/battle/TaskBattleSpawnEnemies.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/interactive/AreaSpawnEnemy.h"
#include "timelines/StepUICognitionPointsPreview.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepINodeLookAt.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/input/InputContextDeployCindralEntities.h"
#include "ui/input/InputInterpreterUISpawnCindral.h"
#include "ui/mission/UIBattleDeploy.h"
#include "platform/ui/PointerEventData.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Tasks = Cindral::Dungeon::Battle::Tasks;
using ::testing::Contains;
using Texts = std::vector<std::string>;
using Cindral::Dungeon::UI::InputContextDeployCindralEntities;

// The room before its battle: the fixture's warriors stay as the room's own enemies, its drudge
// is out of this battle; Aldren and Maelis wait off the field for their random places, two
// reserve troops of cost 3 wait outside the battle, and the side holds 5 cognition points. The
// mission draws its enemies from the test table of cost-3 warriors.
class BattleDeployRoadTest : public BattleRoadFixture {
protected:
    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* folder : {"spawn", "deployment"}) {
            const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / folder);
            ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        }
        auto mission = std::make_shared<Cindral::Hub::Mission>();
        mission->randomSpawnConfig = content.Named<Cindral::Dungeon::Exploration::RandomSpawnConfig>("SpawnConfig_TestBudget");
        ASSERT_NE(mission->randomSpawnConfig, nullptr);
        DungeonManager::mission = mission;
        Brasswick::Sound::FmodConfig::StopBattleMusic(0.0f);

        drudge->SetActive(false);
        drudge->GetGameObject()->SetActive(false);
        maelis = dynamic_cast<E::NodeForgewright*>(units.Spawn<E::Forgewright>(
            *app, content.Named<E::ForgewrightDataBase>("Forgewright_Maelis"), "Maelis", At({19, 0}), cindral));
        ASSERT_NE(maelis, nullptr);
        const auto troop = content.Named<E::DrudgeDataBase>("TestDeploy_Drudge");
        ASSERT_NE(troop, nullptr);
        troopA = units.Spawn<E::Drudge>(*app, troop, "Troop A", At({19, 19}), cindral);
        troopB = units.Spawn<E::Drudge>(*app, troop, "Troop B", At({18, 19}), cindral);
        ASSERT_TRUE(troopA && troopB);
        DungeonManager::cindralPlayables.clear();
        for (E::INodeControllable* unit : std::vector<E::INodeControllable*>{aldren, maelis, troopA, troopB}) {
            if (unit == troopA || unit == troopB) dynamic_cast<E::INodeDestroyable*>(unit)->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 5);
            unit->SetActive(false);
            unit->RefreshSearch();
            DungeonManager::AddCindralPlayable(dynamic_cast<E::INodePlayable*>(unit));
        }
        DungeonManager::GetCindral()->GetNodePlayerData()->tacticalPoint = 5;
        // The battle's world HUD (cell highlights among it), prepared as the battle's launch does.
        Brasswick::Engine::GameObject* world = BattleManager::go->FindChild("HUD");
        auto* hud = world ? world->GetComponent<E::NodeHUDBattle>() : nullptr;
        ASSERT_NE(hud, nullptr) << "the battle scene's world HUD";
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*hud->GetGameObject());
        hud->BeforeActivate();
        hud->Activate();
        audio->Clear();
        lanes.Clear();
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        DungeonManager::cindralPlayables.clear();
        DungeonManager::mission = nullptr;
        Brasswick::Sound::FmodConfig::StopBattleMusic(0.0f);
        BattleManager::hudManager = nullptr;
        Cindral::Dungeon::UI::HUDManager::HUDWorld(nullptr);
        BattleRoadFixture::TearDown();
    }

    bool RunToEndHere(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, int frames = 300)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) Tick();
        return *done;
    }
    std::shared_ptr<Tasks::TaskBattleDeployCindralEntities> Deployment() const
    {
        return std::dynamic_pointer_cast<Tasks::TaskBattleDeployCindralEntities>(BlackboxManager::GetCurrentTask());
    }
    template <class T>
    static T* Input()
    {
        return Brasswick::Input::InputManager::Get<InputContextDeployCindralEntities, T>();
    }
    // Every cell of the room's spawn areas as they stand now.
    static std::set<Cindral::Dungeon::Grids::GridNode*> AreaCells()
    {
        std::set<Cindral::Dungeon::Grids::GridNode*> cells;
        for (E::IAreaSpawn* area : Cindral::Config::SearchIAreaSpawnFactory::GetAll()) {
            for (auto* cell : area->GetGridNodes()) cells.insert(cell);
        }
        return cells;
    }
    Texts Played() const
    {
        Texts paths;
        for (const auto& call : audio->Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShot ||
                call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached) {
                paths.push_back(call.path);
            }
        }
        return paths;
    }

    E::NodeForgewright* maelis = nullptr;
    E::NodeDrudge* troopA = nullptr;
    E::NodeDrudge* troopB = nullptr;
};

// What is tested: the opening of a battle, from the enemy spawn to the first turn.
// Actions: draw the enemies; place Aldren and Maelis at random; run the deployment phase; pick
//   troop A on the bar and click a free cell of the west area; photograph; press start.
// Expected: every drawn enemy stands on its own marker's cell; the commanders stand on two
//   distinct spawn-area cells and are active; the deployment lights the areas' free cells in the
//   spawn colour, never the barrier's (3, 8), offers the four units on the bar (commanders
//   first), centres the camera on the areas and puts it in its placement mode; the troop stands
//   on the clicked cell with 3 points previewed; start plays its sound, spends the 3 points,
//   turns every unit towards its closest enemy, starts the battle music once and begins the
//   first turn on the turn loop.
TEST_F(BattleDeployRoadTest, TheEnemiesAreDrawnTheSquadDeploysAndTheFirstTurnBegins)
{
    ASSERT_TRUE(RunToEndHere(std::make_shared<Tasks::TaskBattleSpawnEnemies>()));
    int drawn = 0;
    for (auto* marker : room->roomTemplate->GetGameObject()->GetComponentsInChildren<E::AreaSpawnEnemy>(true)) {
        for (auto* enemy : marker->GetGameObject()->GetComponentsInChildren<E::NodeVexilWarrior>(true)) {
            ++drawn;
            EXPECT_TRUE(enemy->IsActive());
            EXPECT_EQ(enemy->GetGridNode(), marker->gridNode) << Cindral::Config::NodeName::Of(enemy) << " on its marker";
        }
    }
    EXPECT_EQ(drawn, 6) << "four on the room's markers within its budget, two on the lift's";

    const std::vector<E::INodePlayable*> commanders{aldren, maelis};
    ASSERT_TRUE(RunToEndHere(std::make_shared<Tasks::TaskBattleRandomlyDeployCindralEntities>(commanders)));
    const auto areas = [] {
        // The areas as the deployment reads them: rebuilt from their layout, so the commanders'
        // cells have dropped out; their first cells tell where the areas are.
        std::set<glm::vec3, bool (*)(const glm::vec3&, const glm::vec3&)> points(
            [](const glm::vec3& a, const glm::vec3& b) { return std::tie(a.x, a.z) < std::tie(b.x, b.z); });
        for (E::IAreaSpawn* area : Cindral::Config::SearchIAreaSpawnFactory::GetAll()) {
            for (const glm::vec3& point : area->GetCoordinates()) points.insert(point);
        }
        return points;
    }();
    ASSERT_FALSE(areas.empty());
    for (E::INodeControllable* commander : std::vector<E::INodeControllable*>{aldren, maelis}) {
        ASSERT_NE(commander->GetGridNode(), nullptr);
        EXPECT_TRUE(commander->IsActive());
        const glm::vec3 at = commander->GetGridNode()->Position();
        EXPECT_EQ(areas.count(glm::vec3(at.x, 0.0f, at.z)), 1u) << Cindral::Config::NodeName::Of(commander) << " in a spawn area";
    }
    EXPECT_NE(aldren->GetGridNode(), maelis->GetGridNode());

    StandInCalls::Clear();
    lanes.Clear();
    audio->Clear();
    BlackboxManager::StartCleanTask(std::make_shared<Tasks::TaskBattleLaunchDeploy>());
    Tick(200);
    const auto deploy = Deployment();
    ASSERT_NE(deploy, nullptr) << "the deployment waits for the player";
    ASSERT_FALSE(deploy->IsEnded());

    const auto* highlight = [&]() -> const Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow* {
        const Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow* last = nullptr;
        for (const auto& entry : lanes.All()) {
            if (auto* shown = entry.As<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>()) last = shown;
        }
        return last;
    }();
    ASSERT_NE(highlight, nullptr);
    const std::set<Cindral::Dungeon::Grids::GridNode*> lit(highlight->GetNodes().begin(), highlight->GetNodes().end());
    std::set<Cindral::Dungeon::Grids::GridNode*> free = AreaCells();
    free.erase(At({3, 8}));
    EXPECT_EQ(lit, free) << "the areas' free cells";
    EXPECT_EQ(lit.count(At({3, 8})), 0u) << "the barrier's cell is never lit";
    EXPECT_EQ(lit.count(aldren->GetGridNode()), 0u);
    ASSERT_FALSE(highlight->GetShown().empty());
    for (const auto& [cell, mark] : highlight->GetShown()) {
        ASSERT_NE(mark.Get(), nullptr);
        ASSERT_NE(mark->projection.Get(), nullptr);
        EXPECT_EQ(mark->projection->color, E::ColorConstant::defaultSpawnColor);
    }
    auto* bar = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIBattleDeploy>();
    ASSERT_NE(bar, nullptr);
    Texts offered;
    for (auto* entry : bar->GetEntries()) offered.push_back(Cindral::Config::NodeName::Of(entry->Unit()));
    EXPECT_EQ(offered, (Texts{"Aldren", "Maelis", "Troop A", "Troop B"}));
    auto* rig = BattleManager::ContainerCamera();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->mod, Brasswick::Camera::CameraContainer::MOD::REINFORCEMENT);
    bool centred = false;
    for (const auto& entry : lanes.All()) {
        if (const auto* centre = entry.As<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>()) {
            centred = centred || centre->GetPosition() == deploy->GetCenterCameraPosition();
        }
    }
    EXPECT_TRUE(centred) << "the camera centres on the areas";

    StandInCalls::Clear();
    Brasswick::Engine::PointerEventData leftClick;
    bar->EntryOf(troopA)->OnPointerClick(leftClick);
    Tick(60);
    EXPECT_EQ(deploy->GetSelectedPlayable(), troopA);
    ClickCell({5, 9});
    Tick(200);
    EXPECT_EQ(troopA->GetGridNode(), At({5, 9})) << "the troop stands where it was placed";
    std::vector<std::string> previews;
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepUICognitionPointsPreview>()) {
        const auto* preview = entry.As<Cindral::Dungeon::Timelines::StepUICognitionPointsPreview>();
        previews.push_back(preview->GetSideName() + " " + std::to_string(preview->GetPoints()));
    }
    EXPECT_THAT(previews, Contains("Player_Cindral 3")) << "the troop's cost previewed on the gauges";
    Capture("battle-deploy-headless.png");

    StandInCalls::Clear();
    lanes.Clear();
    audio->Clear();
    Input<Cindral::Dungeon::UI::InputInterpreterUISpawnCindral>()->OnBtnValidateSpawn.Invoke();
    ASSERT_TRUE(TickUntil([this] { return turnManager->GetCurrentTurnEntity() != nullptr; }, 900)) << "the first turn begins";
    EXPECT_THAT(Played(), Contains("event:/UI/M_UI_start_Fight_apres_preparation"));
    EXPECT_EQ(DungeonManager::GetCindral()->GetNodePlayerData()->tacticalPoint, 2) << "the troop's 3 points spent";
    EXPECT_TRUE(troopA->IsActive());
    EXPECT_FALSE(troopB->IsActive()) << "the troop left in reserve";
    std::vector<std::string> faced;
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepINodeLookAt>()) {
        const auto* look = entry.As<Cindral::Dungeon::Timelines::StepINodeLookAt>();
        if (look->GetDegreesPerSecond() == 180.0f) faced.push_back(look->GetNodeName());
    }
    EXPECT_THAT(faced, Contains(troopA->GetGameObject()->Name())) << "the placed troop turns to face the enemy";
    EXPECT_EQ(lanes.TextsOf({"StepFmodEventInstanceStartBattleMusic"}).size(), 1u) << "the battle music starts once";
    EXPECT_TRUE(Brasswick::Sound::FmodConfig::HasBattleMusic());
    const std::shared_ptr<Cindral::Dungeon::Battle::ITurnEntity> first = turnManager->GetCurrentTurnEntity();
    Tick(30);
    EXPECT_EQ(turnManager->GetCurrentTurnEntity(), first) << "the turn loop starts once: its first turn goes on";
}

} // namespace
