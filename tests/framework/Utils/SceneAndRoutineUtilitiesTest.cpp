/*
 * Exercises small helpers for scenes, routines, animators, the cursor, immediate drawing and text.
 * Most tests share a fixture with a headless application, one scene and a host object, and move
 * time on by calling Tick. Input, cursor and drawing go through replaceable global services, so
 * those tests install a recording one, compare what it recorded, and remove it at the end.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include "framework/Utils/AnimatorExtensions.h"
#include "framework/Utils/CoroutineUtils.h"
#include "framework/Utils/CursorManager.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/Utils/CustomWaitForSeconds.h"
#include "framework/Utils/DistinctAllCharacters.h"
#include "framework/Utils/EngineDebug.h"
#include "framework/Utils/EventSystemDebug.h"
#include "framework/Utils/GameObjectUtils.h"
#include "framework/Utils/TransformExtensions.h"
#include "framework/Utils/UI_Utils.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateBehaviourRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/framework_support/HeadlessInputQueries.h"
#include "platform/framework_support/RecordingCursorControl.h"
#include "platform/framework_support/RecordingImmediateGui.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Brasswick::Utils {
namespace {

using ::testing::ElementsAre;

// Has no behaviour of its own; it gives the helpers a component to be called with and to run
// routines on. Its type name appears in the hierarchy dump below.
class Probe : public Engine::Component {};

// The members depend on each other from top to bottom: the scene comes from app, the host from the
// scene and the probe from the host, so their order must stay.
class UtilitiesSceneTest : public ::testing::Test {
protected:
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Utilities");
    Engine::GameObject* host = scene->CreateGameObject("Host");
    Probe* probe = host->AddComponent<Probe>();
};

TEST_F(UtilitiesSceneTest, EventSystemDebugFindsTheEventSystemOnItsObjectAndItsSelection)
{
    auto* debug = host->AddComponent<EventSystemDebug>();
    EXPECT_EQ(debug->EventSystem(), nullptr);
    EXPECT_EQ(debug->SelectedGameObject(), nullptr);

    // Added after the first lookup has failed, so the test also shows that a failed lookup is not
    // remembered.
    auto* events = host->AddComponent<Engine::EventSystem>();
    Engine::GameObject* button = scene->CreateGameObject("Button");
    events->SetSelectedGameObject(button);
    EXPECT_EQ(debug->EventSystem(), events);
    EXPECT_EQ(debug->SelectedGameObject(), button);

    // The cache lets go of a destroyed event system rather than pointing at it.
    Engine::GameObject::DestroyImmediate(events);
    EXPECT_EQ(debug->EventSystem(), nullptr);
}

TEST_F(UtilitiesSceneTest, SetRendererActiveSwitchesTheRendererOfTheComponentsObject)
{
    auto* renderer = host->AddComponent<Engine::MeshRenderer>();
    Engine::GameObject* other = scene->CreateGameObject("Other");
    auto* otherRenderer = other->AddComponent<Engine::MeshRenderer>();
    Probe* otherProbe = other->AddComponent<Probe>();
    Probe* bare = scene->CreateGameObject("Bare")->AddComponent<Probe>();
    // Asks whether the renderer is in the engine's list of active ones, because switching it off
    // must remove it from there and not just clear its flag.
    const auto drawn = [](const Engine::Renderer* r) {
        const auto& all = Engine::Renderer::ActiveRenderers();
        return std::find(all.begin(), all.end(), r) != all.end();
    };

    GameObjectUtils::SetRendererActive(false, probe);
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_FALSE(drawn(renderer));
    EXPECT_TRUE(otherRenderer->Enabled());
    GameObjectUtils::SetRendererActive(true, probe);
    EXPECT_TRUE(drawn(renderer));

    // Null entries and objects without a renderer are passed over.
    GameObjectUtils::SetRendererActive(false, nullptr);
    GameObjectUtils::SetRendererActive(false, bare);
    // The null and the object without a renderer stand before otherProbe, so the walk has to carry
    // on past both to reach it.
    const std::vector<Engine::Component*> list{probe, nullptr, bare, otherProbe};
    GameObjectUtils::SetRendererActive(false, list);
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_FALSE(otherRenderer->Enabled());
    EXPECT_TRUE(probe->Enabled()) << "only the renderer is switched";
    GameObjectUtils::SetRendererActive(true, {});
    EXPECT_FALSE(renderer->Enabled());
}

TEST_F(UtilitiesSceneTest, HasParameterMatchesTheControllersNamesExactly)
{
    auto* animator = host->AddComponent<Engine::Animator>();
    // No controller has been set yet, and the lookup must still answer instead of failing.
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "Speed")) << "the empty controller has none";
    animator->SetController(Engine::AnimatorController::Parse(
        R"({"parameters": [{"name": "Speed", "type": "float"}, {"name": "Attack", "type": "trigger"},
                           {"name": "Variant", "type": "int"}],
            "states": [{"name": "Idle", "duration": 1}]})",
        "Test", Engine::StateBehaviourRegistry()));
    // The parameter's type plays no part, but the name must match in full: a different case or a
    // trailing space is a miss.
    const struct {
        const char* name;
        bool has;
    } cases[] = {{"Speed", true}, {"Attack", true}, {"Variant", true}, {"speed", false},
                 {"Speed ", false}, {"", false}, {"Missing", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(AnimatorExtensions::HasParameter(animator, c.name), c.has) << c.name;
    }
    EXPECT_FALSE(AnimatorExtensions::HasParameter(nullptr, "Speed"));
}

// The function runs on the given number of frames after the call, and with 0 it runs before
// InvokeFunction returns.
TEST_F(UtilitiesSceneTest, InvokeFunctionCountsFrames)
{
    std::vector<std::int64_t> ranAt;
    // The -1 marks the immediate run, as no frame count can equal it.
    CoroutineUtils::InvokeFunction(probe, [&ranAt] { ranAt.push_back(-1); }, 0);
    EXPECT_THAT(ranAt, ElementsAre(-1)) << "0 frames: inside the call";

    const std::int64_t start = Engine::Time::FrameCount();
    CoroutineUtils::InvokeFunction(probe, [&ranAt] { ranAt.push_back(Engine::Time::FrameCount()); }, 2);
    // Due one frame later but stopped before any tick, so 99 must not show up in the list.
    const auto stopped = CoroutineUtils::InvokeFunction(probe, [&ranAt] { ranAt.push_back(99); }, 1);
    CoroutineUtils::StopFunction(probe, stopped);
    // Four ticks go past both due frames, which also shows that the function runs once and not on
    // every later frame.
    for (int i = 0; i < 4; ++i) app.Tick();
    EXPECT_THAT(ranAt, ElementsAre(-1, start + 2));
}

// Notes the frame before and after the wait. The routine takes ownership of the wait when it
// yields, so the argument must come from new and be used for one routine only. The list is held by
// reference across the suspension and must outlive the routine.
Engine::Routine WaitAndNote(Engine::WaitObject* wait, std::vector<std::int64_t>& frames)
{
    frames.push_back(Engine::Time::FrameCount());
    co_yield std::shared_ptr<Engine::WaitObject>(wait);
    frames.push_back(Engine::Time::FrameCount());
}

TEST_F(UtilitiesSceneTest, CustomWaitsUseFramesAndRealTime)
{
    std::vector<std::int64_t> nextFrame;
    // Starting the routine runs it up to its first yield, so frame 0 is noted before any tick and
    // frame 1 when it resumes.
    probe->StartRoutine(WaitAndNote(new CustomWaitForNextFrame(), nextFrame));
    app.Tick();
    ASSERT_THAT(nextFrame, ElementsAre(0, 1)) << "resumes on the next frame";

    // With the time scale at 0 game time stands still, so only real time can end the wait.
    Engine::Time::SetTimeScale(0.0f);
    std::vector<std::int64_t> seconds;
    auto* wait = new CustomWaitForSeconds(1.0f);
    probe->StartRoutine(WaitAndNote(wait, seconds));
    const double started = Engine::Time::RealtimeSinceStartup();
    const double scaledBefore = Engine::Time::TimeSinceStartup();
    while (seconds.size() < 2 && Engine::Time::FrameCount() < 100) app.Tick();
    // The loop also gives up at frame 100, so a wait that never ends fails here instead of hanging
    // the test.
    ASSERT_EQ(seconds.size(), 2u);
    // The small tolerance allows for rounding in the summed steps. The upper limit gives the
    // routine two headless steps to be resumed after the second has passed.
    EXPECT_GE(Engine::Time::RealtimeSinceStartup() - started, 1.0 - 1e-9);
    EXPECT_LT(Engine::Time::RealtimeSinceStartup() - started, 1.0 + 2 * Engine::Application::kHeadlessStep);
    EXPECT_EQ(Engine::Time::TimeSinceStartup(), scaledBefore) << "game time stood still meanwhile";
}

// The name is first tried as a path from the given transform, and only if that fails are the
// children searched, each to its full depth before the next.
TEST_F(UtilitiesSceneTest, FindDeepChildTriesTheDirectPathThenDepthFirst)
{
    Engine::GameObject* root = scene->CreateGameObject("Root");
    Engine::GameObject* a = root->CreateChild("A");
    // Root has no direct child called Target at first. The search goes down A first and finds
    // A/B/Target, although C/Target lies one level higher.
    Engine::GameObject* deepInA = a->CreateChild("B")->CreateChild("Target");
    Engine::GameObject* c = root->CreateChild("C");
    Engine::GameObject* inC = c->CreateChild("Target");
    c->CreateChild("Only");

    Engine::Transform& top = root->GetTransform();
    EXPECT_EQ(TransformExtensions::FindDeepChild(&top, "Target"), &deepInA->GetTransform()) << "depth first";
    EXPECT_EQ(TransformExtensions::FindDeepChild(&top, "C/Target"), &inC->GetTransform()) << "path";
    EXPECT_EQ(TransformExtensions::FindDeepChild(&top, "Only")->GetGameObject()->Parent(), c);
    EXPECT_EQ(TransformExtensions::FindDeepChild(&top, "Missing"), nullptr);
    // Added as the last child, after A and C, yet it is found first, because the direct path is
    // tried before the search goes down.
    Engine::GameObject* direct = root->CreateChild("Target");
    EXPECT_EQ(TransformExtensions::FindDeepChild(&top, "Target"), &direct->GetTransform()) << "direct child first";
}

// Each scene gets a heading, its objects with one tab per level, and a blank line at the end.
// Inactive objects and disabled components are listed too.
TEST_F(UtilitiesSceneTest, HierarchyDumpsEveryLoadedScene)
{
    Engine::GameObject* child = host->CreateChild("Child");
    child->GetTransform().SetLocalPosition({1.5f, -2.0f, 0.0f});
    child->SetActive(false);
    probe->SetEnabled(false);
    app.Scenes().CreateScene("Second")->CreateGameObject("Lone");

    // The text is compared in full, so moving Probe to another namespace or adding a component to
    // the host changes the expected lines. Positions are printed without trailing zeros: 1.5f and
    // -2.0f give "1.5, -2".
    EXPECT_EQ(EngineDebug::GetHierarchy(),
              "Scene: Utilities\n"
              "Host active: True position: (0, 0, 0)\n"
              "Component: Brasswick::Utils::(anonymous namespace)::Probe enabled: False data: Host "
              "(Brasswick::Utils::(anonymous namespace)::Probe)\n"
              "\tChild active: False position: (1.5, -2, 0)\n"
              "\n"
              "Scene: Second\n"
              "Lone active: True position: (0, 0, 0)\n"
              "\n");
    EXPECT_EQ(EngineDebug::GetGameObjectHierarchy(nullptr, 3), "");
}

TEST_F(UtilitiesSceneTest, CursorTestsButtonDownBeforeButtonUp)
{
    Engine::HeadlessInputQueries input;
    Engine::RecordingCursorControl cursor;
    // Installed before the manager is added, so that it finds them from its first frame.
    Engine::IInputQueries::SetCurrent(&input);
    Engine::ICursorControl::SetCurrent(&cursor);
    auto* manager = host->AddComponent<CursorManager>();
    manager->cursorDefault = {"arrow", 32, 32};
    manager->cursorDown = {"grab", 32, 32};

    // Frame 1 gives grab, frame 2 nothing and frame 3 arrow. Frame 4 has both down and up and
    // gives grab and then arrow, so a quick click ends on the default cursor.
    const struct {
        bool down, up;
    } frames[] = {{true, false}, {false, false}, {false, true}, {true, true}};
    for (const auto& frame : frames) {
        // Presses last for one frame only; without this the first press would be seen again in the
        // later frames.
        input.ClearFrame();
        if (frame.down) input.mouseDown.insert(0);
        if (frame.up) input.mouseUp.insert(0);
        app.Tick();
    }
    EXPECT_THAT(cursor.changes, ElementsAre("grab 0,0 Auto", "arrow 0,0 Auto", "grab 0,0 Auto", "arrow 0,0 Auto"));
    // Both objects are local to the test, so the global pointers must be cleared before they go
    // out of scope.
    Engine::IInputQueries::SetCurrent(nullptr);
    Engine::ICursorControl::SetCurrent(nullptr);
}

TEST(UI_UtilsTest, BorderDrawsFourStripsInOrder)
{
    Engine::RecordingImmediateGui gui;
    Engine::IImmediateGui::SetCurrent(&gui);
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // The strips lie inside the rectangle. With x 10, width 100 and thickness 2 the right one
    // starts at 10 + 100 - 2 = 108, and with y 20 and height 50 the bottom one starts at 20 + 50 -
    // 2 = 68.
    UI_Utils::DrawScreenRectBorder({10.0f, 20.0f, 100.0f, 50.0f}, 2.0f, red);

    const auto strips = gui.Of("DrawTexture");
    ASSERT_EQ(strips.size(), 4u);
    EXPECT_EQ(strips[0].rect, (Engine::GuiRect{10.0f, 20.0f, 100.0f, 2.0f})) << "top";
    EXPECT_EQ(strips[1].rect, (Engine::GuiRect{10.0f, 20.0f, 2.0f, 50.0f})) << "left";
    EXPECT_EQ(strips[2].rect, (Engine::GuiRect{108.0f, 20.0f, 2.0f, 50.0f})) << "right";
    EXPECT_EQ(strips[3].rect, (Engine::GuiRect{10.0f, 68.0f, 100.0f, 2.0f})) << "bottom";
    EXPECT_EQ(strips[0].text, "white");
    // Three calls for each strip: set the colour, draw, and set white again. So call 0 carries red
    // and call 2 white.
    ASSERT_EQ(gui.calls.size(), 12u);
    EXPECT_EQ(gui.calls[0].color, red);
    EXPECT_EQ(gui.calls[2].color, (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "white again after each strip";

    // Screen points count y from the bottom and the result counts it from the top. With height
    // 600, y 100 becomes 500 and y 400 becomes 200, giving top 200 and height 300. The first point
    // lies to the right of the second, so the corners may come in either order.
    gui.screenHeight = 600.0f;
    EXPECT_EQ(UI_Utils::GetScreenRect({300.0f, 100.0f}, {50.0f, 400.0f}),
              (Engine::GuiRect{50.0f, 200.0f, 250.0f, 300.0f}));
    Engine::IImmediateGui::SetCurrent(nullptr);
}

TEST(DistinctAllCharactersTest, LogsTheSortedDistinctCharacters)
{
    LogCapture log;
    DistinctAllCharacters analyzer;
    // The é takes more than one byte in UTF-8 and occurs twice, so it must be handled as a whole
    // character to appear once and sort after n.
    analyzer.text = "banana é bé";
    analyzer.Analyze();
    // All the characters go into a single message, with the space first because it sorts lowest.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, " abné");
}

} // namespace
} // namespace Brasswick::Utils
