#include "BattleRoadFixture.h"

#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/VexilPropsDataMb.h"
#include "framework/camera/CameraContainer.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/audio/AudioCall.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepNodeVexilPropsScan.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PylonScanRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIManager;
using MovePrepare = Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;

// The fight room with its pylons filled as the launch fills them; Aldren four cells from the
// room's relic in the south-west corner, on (1, 2), whose scan cell is (2, 2).
class PylonScanRoadTest : public BattleRoadFixture {
protected:
    bool FillsThePylons() const override { return true; }
    Placement Cells() const override { return {{1, 5}, {5, 5}, {12, 14}, {14, 14}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        Cindral::Dungeon::Battle::BattleManager::gridManager = manager;
        // The campaign the mission belongs to, as a new game leaves it: the scan pays from it.
        auto state = std::make_shared<Cindral::Saves::SaveState>();
        state->dataStarhold = std::make_shared<Cindral::Saves::SaveDataStarhold>();
        state->dataStarhold->settings = std::make_shared<Cindral::Saves::SaveDataStarholdSettings>();
        state->dataStarhold->settings->Difficulty(Cindral::Boot::GameplayConfig::DIFFICULTY::NORMAL);
        state->dataStarhold->story = Cindral::Saves::SaveDataStarholdStory::GetDefault();
        Cindral::Saves::SaveManager::Set(state);
        for (auto* placement : Engine::GameObject::FindObjectsOfType<E::VexilPropsDataMb>()) {
            if (placement->GetGameObject()->Name() == "VexilRelic") relic = placement->GetNode();
        }
        ASSERT_NE(relic, nullptr) << "the room's relic";
        GiveInterfaceHud({aldren, relic});
        ListenToThePointer();
    }

    void TearDown() override
    {
        Cindral::Saves::SaveManager::Set(nullptr);
        BattleRoadFixture::TearDown();
    }

    void ClickAt(glm::vec2 at)
    {
        app->Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::MouseMoveTo(at));
        Tick();
        app->Input().Script().Click(Engine::Time::FrameCount() + 1, 0, at);
        Tick(2);
    }
    static glm::vec2 ScreenOf(glm::vec3 world)
    {
        const glm::vec3 screen =
            Cindral::Dungeon::Battle::BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    static bool StillQueued(const std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>& wanted)
    {
        for (const auto& layer : BlackboxManager::GetTimeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) {
                for (const auto& step : subLayer->GetSteps()) {
                    if (step == wanted) return true;
                }
            }
        }
        return false;
    }
    // The payout's floating text over the relic, once queued; null before.
    std::shared_ptr<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow> PayoutText() const
    {
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
            auto text = std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>(entry.step);
            if (text && text->GetNode() == static_cast<E::INode*>(relic) && !text->GetLine3().empty()) return text;
        }
        return nullptr;
    }

    int OneShots(const std::string& path) const
    {
        int count = 0;
        for (const auto& call : audio->Calls()) {
            const bool oneShot = call.kind == Engine::AudioCall::Kind::OneShot || call.kind == Engine::AudioCall::Kind::OneShotAttached;
            if (oneShot && call.path == path) ++count;
        }
        return count;
    }

    E::NodeVexilProps* relic = nullptr;
};

// What is tested: a relic scanned as a player scans it, in the room its pylons light.
// Actions: at Aldren's control a click on the relic's scan cell (2, 2), then on Validate; the
// control pass that follows the walk finds Aldren on the scan cell.
// Expected: both pylons lit (light up, particles playing, their loop started); the scan sound,
// the relic scanned once, the data payout's line over it; battle-pylon-scan-headless.png written
// while the line shows.
TEST_F(PylonScanRoadTest, ACommanderWalksOntoTheRelicsScanCellAndScansIt)
{
    const auto pylons = Engine::GameObject::FindObjectsOfType<E::NodeTacticalPointVexilArchive>();
    ASSERT_EQ(pylons.size(), 2u);
    for (const auto* pylon : pylons) {
        EXPECT_EQ(pylon->GetTacticalPoint(), 2) << "filled by the launch";
        const E::NodeTacticalPointVexilArchiveModel* model = pylon->Model();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->dataParticle.Get(), nullptr);
        EXPECT_TRUE(model->dataParticle->IsPlaying()) << "a full pylon streams its data";
        ASSERT_NE(model->soundLoop, nullptr);
        EXPECT_TRUE(model->soundLoop->IsPlaying() || model->soundLoop->IsStarting()) << model->soundLoop->GetEventPath();
    }
    ASSERT_FALSE(relic->GetNodeVexilPropsData()->isScanned);

    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    const auto move = BlackboxManager::GetSubTask<MovePrepare>(false);
    ASSERT_NE(move, nullptr);
    EXPECT_FALSE(relic->vfxHackGridNode.empty()) << "the scan cell is marked for the commander";
    Cindral::Dungeon::Grids::GridNode* goal = At({2, 2});
    ASSERT_TRUE(move->baseWalkableNodes.contains(goal)) << "the scan cell is in Aldren's reach";
    ClickAt(ScreenOf(goal->Position()));
    Tick(10);
    ASSERT_EQ(move->selectedNode, goal);
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    Engine::GameObject* validate = touch->GetGameObject()->FindChild("BtnValidate");
    ASSERT_NE(validate, nullptr);
    // The relic is linked to the room's barrier: the scan sets it off once.
    E::NodeBarrier* barrier = Only<E::NodeBarrier>();
    ASSERT_NE(barrier, nullptr);
    ASSERT_NE(barrier->GetNodeBarrierData(), nullptr);
    const int executionsBefore = barrier->GetNodeBarrierData()->currentExecution;
    lanes.Clear();
    audio->Clear();
    ClickOn(*validate);

    ASSERT_TRUE(TickUntil([&] { return PayoutText() && !StillQueued(PayoutText()); }, 3000))
        << "tasks " << BlackboxManager::LogTasks() << "\nlog: " << log.Text();
    EXPECT_EQ(aldren->GetGridNode(), goal);
    EXPECT_TRUE(relic->GetNodeVexilPropsData()->isScanned);
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepNodeVexilPropsScan>().size(), 1u);
    const int payout = Cindral::Boot::GameplayConfig::Get()->GetRewardVexilPropsScannedNoctrine(true);
    EXPECT_GE(payout, 30) << "the configured 30, raised by the campaign";
    EXPECT_EQ(PayoutText()->GetLine3(), "+" + std::to_string(payout) + " data");
    for (const auto* pylon : pylons) EXPECT_EQ(pylon->GetTacticalPoint(), 2) << "the walk kept clear of the pylons";
    EXPECT_EQ(OneShots("event:/UI/UI_Bouton_SCAN"), 1);
    EXPECT_EQ(OneShots("event:/UI/UI_FIGHT/M_UI_fight_Vessant_Critical"), 1);
    Capture("battle-pylon-scan-headless.png");
    // Then the objects linked to the relic are set off: its barrier once.
    EXPECT_TRUE(TickUntil([&] { return barrier->GetNodeBarrierData()->currentExecution == executionsBefore + 1; }, 300))
        << "the scan sets the barrier off; log: " << log.Text();
}

} // namespace
} // namespace PylonScanRoadTests
