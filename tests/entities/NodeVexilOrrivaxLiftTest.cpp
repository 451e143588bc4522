#include "support/AppTicks.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/NodeVexilOrrivaxLift.h"
#include "entities/NodeVexilOrrivaxLiftStep.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::GameObject;

// The lifts' room "TestOrrivaxLifts": "Lift" stands lowered at (1, -60, 2) with base height -60
// and two steps running 0 to 3 ("Step1", "Step3"; its step2 is left empty); "Flat" carries a
// step whose run has no length.
class NodeVexilOrrivaxLiftTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        Load();
    }
    void TearDown() override
    {
        app.reset();
        Brasswick::Engine::Time::Reset();
    }

    // A fresh room: the lift unset, its steps idle at 0.
    void Load()
    {
        std::string error;
        scene = app->Scenes().LoadScene("TestOrrivaxLifts", Brasswick::Engine::LoadSceneMode::Single, &error);
        ASSERT_NE(scene, nullptr) << error;
        lift = nullptr;
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == "Lift") lift = root->GetComponent<NodeVexilOrrivaxLift>();
            if (root->Name() == "Flat") flat = root->GetComponent<NodeVexilOrrivaxLift>();
        }
        ASSERT_NE(lift, nullptr);
        ASSERT_NE(flat, nullptr);
        ASSERT_EQ(lift->GetSteps().size(), 2u);
    }

    glm::vec3 Position() const { return lift->GetGameObject()->GetTransform().Position(); }
    static float Height(const NodeVexilOrrivaxLiftStep& step) { return step.GetGameObject()->GetTransform().LocalPosition().y; }
    static void SetHeight(NodeVexilOrrivaxLiftStep& step, float y)
    {
        step.GetGameObject()->GetTransform().SetLocalPosition(glm::vec3(0.0f, y, 0.0f));
    }
    std::vector<bool> StepFlags(bool NodeVexilOrrivaxLiftStep::*flag) const
    {
        std::vector<bool> flags;
        for (NodeVexilOrrivaxLiftStep* step : lift->GetSteps()) flags.push_back(step->*flag);
        return flags;
    }

    LogCapture log;
    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
    NodeVexilOrrivaxLift* lift = nullptr;
    NodeVexilOrrivaxLift* flat = nullptr;
};

// The lift's activation and deactivation, instant and animated, and the calls that find the lift
// already in the state asked for: its flag, its position after the given game time, and its
// steps' flags.
TEST_F(NodeVexilOrrivaxLiftTest, ActivationAndDeactivationMoveTheLiftAndFlagItsSteps)
{
    using Lift = NodeVexilOrrivaxLift;
    const auto clearSteps = [](Lift& l) {
        for (NodeVexilOrrivaxLiftStep* step : l.GetSteps()) step->isActive = step->needDeactive = false;
    };
    const auto place = [](Lift& l, glm::vec3 position) { l.GetGameObject()->GetTransform().SetPosition(position); };
    const struct {
        const char* name;
        std::function<void(Lift&)> act;
        float seconds;
        std::optional<bool> active;
        glm::vec3 position;
        bool stepsActive;
        bool stepsStopping;
    } cases[] = {
        {"instant activation", [](Lift& l) { l.Activate(true); }, 0.0f, true, {0, 0, 0}, true, false},
        {"animated activation, half way up", [](Lift& l) { l.Activate(false); }, 1.0f, true, {1, -30, 2}, false, false},
        {"animated activation, risen", [](Lift& l) { l.Activate(false); }, 2.1f, true, {1, 0, 2}, true, false},
        {"instant deactivation", [](Lift& l) { l.Activate(true); l.Deactivate(true); }, 0.0f, false, {0, -60, 0}, true, true},
        {"animated deactivation leaves the body",
         [&](Lift& l) { l.Activate(true); place(l, {3, -10, 4}); l.Deactivate(false); }, 0.0f, false, {3, -10, 4}, true, true},
        {"a second activation",
         [&](Lift& l) { l.Activate(true); clearSteps(l); place(l, {1, -60, 2}); l.Activate(false); }, 2.1f, true,
         {1, -60, 2}, false, false},
        {"a second deactivation",
         [&](Lift& l) { l.Deactivate(false); clearSteps(l); place(l, {1, -30, 2}); l.Deactivate(true); }, 0.0f, false,
         {1, -30, 2}, false, false},
        {"an unset lift deactivated", [](Lift& l) { l.Deactivate(true); }, 0.0f, false, {0, -60, 0}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        ASSERT_FALSE(lift->IsActive().has_value());
        c.act(*lift);
        TickSeconds(*app, c.seconds);
        EXPECT_EQ(lift->IsActive(), c.active);
        const glm::vec3 at = Position();
        EXPECT_NEAR(at.x, c.position.x, 1e-4f);
        EXPECT_NEAR(at.y, c.position.y, 1.01f) << "one frame's rise at most";
        EXPECT_NEAR(at.z, c.position.z, 1e-4f);
        EXPECT_EQ(StepFlags(&NodeVexilOrrivaxLiftStep::isActive), std::vector<bool>(2, c.stepsActive));
        EXPECT_EQ(StepFlags(&NodeVexilOrrivaxLiftStep::needDeactive), std::vector<bool>(2, c.stepsStopping));
    }
}

// The rise runs at 30 units a second with a linear ease and ends exactly on height 0.
TEST_F(NodeVexilOrrivaxLiftTest, TheRiseIsLinearAtTheLiftsSpeed)
{
    lift->Activate(false);
    std::vector<float> heights;
    for (int second = 0; second < 3; ++second) {
        heights.push_back(Position().y);
        TickSeconds(*app, 0.5f);
    }
    EXPECT_EQ(heights[0], -60.0f);
    EXPECT_NEAR(heights[1], -45.0f, 1.01f);
    EXPECT_NEAR(heights[2] - heights[1], 15.0f, 1e-3f) << "linear: the same rise each half second";
    TickSeconds(*app, 1.2f);
    EXPECT_EQ(Position().y, 0.0f);
}

// A step scrolls at the lift's speed and wraps into its run, however long the frame.
TEST_F(NodeVexilOrrivaxLiftTest, AStepWrapsIntoItsRun)
{
    NodeVexilOrrivaxLiftStep& step = *lift->GetSteps().front();
    const struct {
        float from;
        float deltaTime;
        float expected;
    } cases[] = {
        {0.0f, 0.05f, 1.5f},   // inside the run
        {0.0f, 0.25f, 1.5f},   // 7.5 - 2 runs
        {2.9f, 1.0f / 30, 0.9f},
        {0.0f, 10.0f, 0.0f},   // 300: a hundred runs exactly
        {-5.0f, 0.1f, -2.0f},  // below its run (as after parking): still rising
    };
    step.isActive = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.deltaTime) + " s");
        SetHeight(step, c.from);
        step.Scroll(c.deltaTime);
        EXPECT_NEAR(Height(step), c.expected, 1e-3f);
        EXPECT_TRUE(step.isActive);
    }
    // A frame of 0.25 s as the game plays it, through its update.
    SetHeight(step, 0.0f);
    Brasswick::Engine::Time::SetTimeScale(0.25f / Brasswick::Engine::Application::kHeadlessStep);
    app->Tick();
    EXPECT_NEAR(Height(step), 1.5f, 1e-3f);
    EXPECT_EQ(Height(*lift->GetSteps().back()), 0.0f) << "the idle step stays";
}

// A pending stop lets the step reach the top of its run, then parks it at -100 for good.
TEST_F(NodeVexilOrrivaxLiftTest, APendingStopParksTheStepAtTheNextPassOverTheTop)
{
    NodeVexilOrrivaxLiftStep& step = *lift->GetSteps().front();
    step.Activate();
    step.Deactivate();
    step.Scroll(0.05f);
    EXPECT_NEAR(Height(step), 1.5f, 1e-4f);
    EXPECT_TRUE(step.isActive);
    step.Scroll(0.05f);
    EXPECT_EQ(Height(step), NodeVexilOrrivaxLiftStep::PARKED_HEIGHT);
    EXPECT_FALSE(step.isActive);
    EXPECT_FALSE(step.needDeactive);
    step.Scroll(1.0f);
    EXPECT_EQ(Height(step), NodeVexilOrrivaxLiftStep::PARKED_HEIGHT);
}

// Lowered at once and raised again at once, the lift switches its steps on with their stop still
// pending: each scrolls to the top of its run once more, then parks.
TEST_F(NodeVexilOrrivaxLiftTest, ARaisedLiftKeepsTheStopItsStepsWereGiven)
{
    lift->Activate(true);
    lift->Deactivate(true);
    lift->Activate(true);
    EXPECT_EQ(Position(), glm::vec3(0.0f));
    EXPECT_EQ(StepFlags(&NodeVexilOrrivaxLiftStep::isActive), std::vector<bool>(2, true));
    EXPECT_EQ(StepFlags(&NodeVexilOrrivaxLiftStep::needDeactive), std::vector<bool>(2, true));
    TickFrames(*app, 2);
    for (NodeVexilOrrivaxLiftStep* step : lift->GetSteps()) EXPECT_NEAR(Height(*step), 2.0f, 1e-3f);
    app->Tick();
    for (NodeVexilOrrivaxLiftStep* step : lift->GetSteps()) {
        EXPECT_EQ(Height(*step), NodeVexilOrrivaxLiftStep::PARKED_HEIGHT);
        EXPECT_FALSE(step->isActive);
    }
}

// The lift's steps leave out its empty step2, in field order.
TEST_F(NodeVexilOrrivaxLiftTest, TheStepsLeaveOutTheEmptyOne)
{
    const std::vector<NodeVexilOrrivaxLiftStep*> steps = lift->GetSteps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->GetGameObject()->Name(), "Step1");
    EXPECT_EQ(steps[1]->GetGameObject()->Name(), "Step3");
    EXPECT_EQ(lift->step2.Get(), nullptr);
}

// A step whose end is not above its start is reported with its scene path and stays parked,
// even on a risen lift.
TEST_F(NodeVexilOrrivaxLiftTest, AStepWithoutARunIsReportedAndStaysParked)
{
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"TestOrrivaxLifts:Flat/Stuck", "endLocalPosition"}), 1)
        << log.Text();
    NodeVexilOrrivaxLiftStep& stuck = *flat->GetSteps().front();
    EXPECT_EQ(Height(stuck), NodeVexilOrrivaxLiftStep::PARKED_HEIGHT);
    flat->Activate(true);
    TickFrames(*app, 3);
    EXPECT_EQ(Height(stuck), NodeVexilOrrivaxLiftStep::PARKED_HEIGHT);
    EXPECT_TRUE(stuck.isActive) << "switched on, it has nothing to scroll";
}

} // namespace
