// The world objects' steps with timing of their own, on the real timeline, tweens and recording
// audio: the quick-metal raise, the sarcophagus opening and the swarm members' climbs.

#include "timelines/UnitStepsFixture.h"

#include "entities/NodeHUD.h"
#include "entities/NodeMites.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/QuickMetal.h"
#include "entities/QuickMetalData.h"
#include "entities/renderers/NodeRenderer3DModelSarcophagus.h"
#include "framework/Libraries/RoomLibrary.h"
#include "framework/rendering/Engine3DLayer.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepNodeMitesAwake.h"
#include "timelines/StepNodeMitesExitCrawlith.h"
#include "timelines/StepNodeMitesExitTrap.h"
#include "timelines/StepNodeSarcuophagusOpen.h"
#include "timelines/StepNodeVexilPropsScanHide.h"
#include "timelines/StepNodeVexilPropsScanShow.h"
#include "timelines/StepQuickMetalRaiseTo.h"
#include "ui/hud/HUDNodeVexilPropsScan.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TimelineTests {
namespace {

using Brasswick::Engine::BoxCollider;
using Brasswick::Rendering::Engine3DLayer;
using Cindral::Dungeon::Entities::NodeMites;
using Cindral::Dungeon::Entities::NodeRenderer3DModelSarcophagus;
using Cindral::Dungeon::Entities::QuickMetal;
using Cindral::Dungeon::Timelines::StepNodeMitesAwake;
using Cindral::Dungeon::Timelines::StepNodeMitesExitCrawlith;
using Cindral::Dungeon::Timelines::StepNodeMitesExitTrap;
using Cindral::Dungeon::Timelines::StepNodeSarcuophagusOpen;
using Cindral::Dungeon::Timelines::StepQuickMetalRaiseTo;
using ENVIRONMENT = QuickMetal::ENVIRONMENT;
using Member = Brasswick::Engine::ObjectRef<GameObject>;

constexpr float STEP_NEAR = 1e-3f;
constexpr float FRAME = 0.125f;

class WorldObjectStepsTest : public UnitStepsFixture {
protected:
    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        Brasswick::Engine::Time::SetTimeScale(EIGHTH_FRAMES);
    }

    // A quick-metal block on the floor at (3, 0, 4), 1 or 2 cells wide.
    QuickMetal* MakeBlock(const std::string& name, int width = 1)
    {
        GameObject* object = scene->CreateGameObject(name);
        object->GetTransform().SetPosition({3, 0, 4});
        auto material = std::make_shared<Brasswick::Engine::Material>("Standard");
        material->name = width == 2 ? "QuickMetal2x2" : "QuickMetal";
        object->AddComponent<Brasswick::Engine::MeshRenderer>()->SetSharedMaterial(material);
        auto* block = object->AddComponent<QuickMetal>();
        block->Prepare();
        return block;
    }
    // Queues a raise and counts its end reports.
    std::shared_ptr<StepQuickMetalRaiseTo> Raise(QuickMetal* block, float height, float duration, std::shared_ptr<int> ended)
    {
        auto step = std::make_shared<StepQuickMetalRaiseTo>(block, height, duration, [ended] { ++*ended; });
        Append(step);
        return step;
    }
    static float Lift(const QuickMetal& block)
    {
        return block.GetGameObject()->GetTransform().LocalPosition().y - block.baseLocalPosition.y;
    }
    static GameObject* Column(const QuickMetal& block)
    {
        GameObject* pillar = block.pillarInstance.Get();
        return pillar && pillar->ChildCount() > 0 ? pillar->GetChild(0) : nullptr;
    }
    static GameObject* Collider(const QuickMetal& block)
    {
        GameObject* pillar = block.pillarInstance.Get();
        return pillar ? pillar->FindChild("Collider") : nullptr;
    }
    static int Frames(float seconds) { return static_cast<int>(seconds / FRAME + 0.5f); }

    // A swarm of `count` members, each made from the swarm's member template in its slot.
    NodeMites* MakeSwarm(int count, glm::vec3 at = {2, 0, 2})
    {
        GameObject* unit = SpawnAnimated("Entities/VexilMite", "Swarm", at);
        auto* swarm = unit ? unit->GetComponent<NodeMites>() : nullptr;
        EXPECT_NE(swarm, nullptr);
        if (!swarm) return nullptr;
        for (int index = 0; index < count; ++index) {
            const NodeMites::MitePosition* slot = swarm->GetPosition(index);
            EXPECT_NE(slot, nullptr) << index;
            if (!slot) return swarm;
            GameObject* model = app->Scenes().Instantiate(swarm->prefabMite, slot->position.Get());
            EXPECT_NE(model, nullptr);
            swarm->AddMite(model);
        }
        return swarm;
    }
    // A shipped enemy decoration, set up and alive as a placed one is.
    Cindral::Dungeon::Entities::NodeVexilProps* MakeProp(const std::string& name, glm::vec3 at)
    {
        GameObject* object = app->Scenes().Instantiate("Entities/VexilProps");
        EXPECT_NE(object, nullptr);
        if (!object) return nullptr;
        object->SetName(name);
        object->GetTransform().SetPosition(at);
        auto* prop = object->GetComponent<Cindral::Dungeon::Entities::NodeVexilProps>();
        prop->GetNodeVexilPropsData()->isSetuped = true;
        prop->GetNodeVexilPropsData()->life.hpMax = 4;
        prop->GetNodeVexilPropsData()->life.hp = 4;
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        app->Tick();
        return prop;
    }
    int IdleSounds(const NodeMites& swarm) const
    {
        int count = 0;
        for (const auto& sound : swarm.mitesSFX) {
            if (sound && sound->GetEventPath() == NodeMites::IDLE_LOOP_EVENT && (sound->IsPlaying() || sound->IsStarting())) ++count;
        }
        return count;
    }
};

// What is tested: the quick-metal raise, one row per movement. Actions: a block first placed at
// once at `from`, then moved to `to` over `duration`; read after the first frame, half-way and after
// the end. Expected: the pillar spread over the cells, hanging at -height/2 with its column at the
// new height on a rise (the old one on a sink, until the end), the collider resized to (1, h, 1)
// on the obstacle layer on every rise and gone at once on a sink, the height saved only at the end,
// a sunk pillar hidden, one end report.
TEST_F(WorldObjectStepsTest, AQuickMetalRaiseShapesItsPillarAndColliderAndReportsOnce)
{
    struct Row {
        const char* name;
        int width;
        float from, to, duration;
        float startColumn;  // column length after the first frame
    };
    const std::vector<Row> rows = {
        {"rise 0 to 2 over 6 s", 1, 0.0f, 2.0f, 6.0f, 2.0f},
        {"sink 2 to 0 over 6 s", 1, 2.0f, 0.0f, 6.0f, 2.0f},
        {"rise 2 to 4 resizes the collider", 1, 2.0f, 4.0f, 6.0f, 4.0f},
        {"two by two", 2, 0.0f, 2.0f, 6.0f, 2.0f},
        {"instant", 1, 0.0f, 2.0f, 0.0f, 2.0f},
    };
    const int obstacle = Engine3DLayer::GetLayerIndex(ENVIRONMENT::Obstacle4);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QuickMetal* block = MakeBlock(row.name, row.width);
        auto placed = std::make_shared<int>(0);
        if (row.from > 0.0f) {
            Raise(block, row.from, 0.0f, placed);
            Tick();
            ASSERT_EQ(*placed, 1);
        }
        auto ended = std::make_shared<int>(0);
        auto step = Raise(block, row.to, row.duration, ended);
        Tick();
        EXPECT_TRUE(step->IsCompleted()) << "done in its first frame";
        GameObject* pillar = block->pillarInstance.Get();
        ASSERT_NE(pillar, nullptr);
        ASSERT_NE(Column(*block), nullptr);
        const float width = static_cast<float>(row.width);
        const float shown = row.duration > 0.0f ? row.startColumn : row.to;
        if (row.duration > 0.0f) {
            EXPECT_TRUE(pillar->ActiveSelf());
            EXPECT_EQ(pillar->GetTransform().LocalScale(), glm::vec3(width, 1.0f, width));
            EXPECT_NEAR(Column(*block)->GetTransform().LocalScale().y, shown, STEP_NEAR);
            EXPECT_NEAR(pillar->GetTransform().LocalPosition().y, -shown * 0.5f, STEP_NEAR);
            EXPECT_FLOAT_EQ(block->GetHeight(), row.from) << "saved only at the end";
            EXPECT_EQ(*ended, 0);
        }
        GameObject* holder = Collider(*block);
        if (row.to > 0.0f) {
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->Layer(), obstacle);
            EXPECT_TRUE(Engine3DLayer::LayerIsObstacle(holder->Layer()));
            ASSERT_NE(holder->GetComponent<BoxCollider>(), nullptr);
            EXPECT_EQ(holder->GetComponent<BoxCollider>()->Size(), glm::vec3(1.0f, row.to, 1.0f));
        } else {
            EXPECT_EQ(holder, nullptr) << "a sink frees the cells at once";
        }
        Tick(Frames(row.duration * 0.5f));
        if (row.duration > 0.0f) {
            EXPECT_GT(Lift(*block), std::min(row.from, row.to) + 0.05f);
            EXPECT_LT(Lift(*block), std::max(row.from, row.to) - 0.05f);
            EXPECT_NEAR(Column(*block)->GetTransform().LocalScale().y, shown, STEP_NEAR);
        }
        Tick(Frames(row.duration * 0.5f) + 2);
        EXPECT_FLOAT_EQ(block->GetHeight(), row.to);
        EXPECT_NEAR(Lift(*block), row.to, STEP_NEAR);
        EXPECT_NEAR(Column(*block)->GetTransform().LocalScale().y, row.to, STEP_NEAR);
        EXPECT_NEAR(pillar->GetTransform().LocalPosition().y, -row.to * 0.5f, STEP_NEAR);
        EXPECT_EQ(pillar->ActiveSelf(), row.to > 0.0f);
        EXPECT_EQ(*ended, 1) << "exactly one end per raise";
        GameObject::DestroyImmediate(block->GetGameObject());
    }
}

// What is tested: a raise cut short by a second one. Actions: a block raised to 2 over 6 s, cut
// after 1 s by a raise to 1 over 1 s. Expected: the first reports its end once when cut and its
// height is never saved; the second ends at 1 and reports once.
TEST_F(WorldObjectStepsTest, ARaiseCutByASecondEndsOnceAndNeverSavesItsHeight)
{
    QuickMetal* block = MakeBlock("Cut");
    auto first = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    Raise(block, 2.0f, 6.0f, first);
    Tick(Frames(1.0f));
    Raise(block, 1.0f, 1.0f, second);
    Tick();
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*second, 0);
    bool sawTwo = false;
    for (int frame = 0; frame < Frames(7.0f); ++frame) {
        Tick();
        sawTwo = sawTwo || block->GetHeight() > 1.5f;
    }
    EXPECT_FALSE(sawTwo) << "the cut raise's height is never written";
    EXPECT_FLOAT_EQ(block->GetHeight(), 1.0f);
    EXPECT_NEAR(Lift(*block), 1.0f, STEP_NEAR);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*second, 1);
}

// What is tested: a room library whose quick-metal template is missing or has no column.
// Actions: the library field emptied, then pointed at a template without children; a block raised
// to 2 at once and over 1 s. Expected: one error naming the library field per block; the block
// still moves, saves its height and reports once.
TEST_F(WorldObjectStepsTest, WithoutAUsableQuickMetalTemplateTheBlockStillMovesAndReports)
{
    auto* library = Brasswick::Libraries::RoomLibrary::Instance();
    ASSERT_NE(library, nullptr);
    const std::string shipped = library->prefabQuickMetal;
    for (const std::string path : {std::string(), std::string("Camera/BillboardLabel")}) {
        SCOPED_TRACE(path);
        library->prefabQuickMetal = path;
        for (float duration : {0.0f, 1.0f}) {
            QuickMetal* block = MakeBlock("Bare");
            const int before = log->Count(LogType::Error, {"RoomLibrary.prefabQuickMetal"});
            auto ended = std::make_shared<int>(0);
            Raise(block, 2.0f, duration, ended);
            Tick(Frames(duration) + 2);
            EXPECT_EQ(log->Count(LogType::Error, {"RoomLibrary.prefabQuickMetal"}), before + 1);
            EXPECT_EQ(block->pillarInstance.Get(), nullptr);
            EXPECT_NEAR(Lift(*block), 2.0f, STEP_NEAR);
            EXPECT_FLOAT_EQ(block->GetHeight(), 2.0f);
            EXPECT_EQ(*ended, 1);
            GameObject::DestroyImmediate(block->GetGameObject());
        }
    }
    library->prefabQuickMetal = shipped;
}

// What is tested: the waiting world steps hold their lane for their own timing. Actions: a
// sarcophagus opened; a swarm of 3 woken; a member leaving a construct 2 units from its slot after
// 0.5 s; a member climbing out of a trap after 0.5 s. Expected: each done in the frame its timing
// gives (the opening's callback at 3.5 s, the last climb at 2.25 s, the exit at 1.5 s, the
// trap climb at 1.75 s), not before.
TEST_F(WorldObjectStepsTest, WaitingWorldStepsHoldTheirLaneUntilTheirMovementEnds)
{
    GameObject* tomb = Spawn("Entities/Sarcophagus", "Tomb", {6, 0, 6});
    auto* coffin = tomb ? tomb->GetComponentInChildren<NodeRenderer3DModelSarcophagus>(true) : nullptr;
    ASSERT_NE(coffin, nullptr);
    auto open = std::make_shared<StepNodeSarcuophagusOpen>(coffin);

    NodeMites* swarm = MakeSwarm(3);
    ASSERT_NE(swarm, nullptr);
    const std::vector<GameObject*> members = swarm->GetMiteModels();
    ASSERT_EQ(members.size(), 3u);
    const std::size_t soundsBefore = swarm->mitesSFX.size();
    auto awake = std::make_shared<StepNodeMitesAwake>(swarm);

    NodeMites* laid = MakeSwarm(1, {8, 0, 2});
    ASSERT_NE(laid, nullptr);
    GameObject* leaving = laid->GetMiteModel(0);
    ASSERT_NE(leaving, nullptr);
    const glm::vec3 slot = leaving->GetTransform().Position();
    leaving->GetTransform().SetPosition(slot + glm::vec3(2, 0, 0));
    auto exit = std::make_shared<StepNodeMitesExitCrawlith>(laid, std::make_shared<Member>(leaving), slot, 0.5f);

    NodeMites* trapped = MakeSwarm(1, {2, 0, 8});
    ASSERT_NE(trapped, nullptr);
    GameObject* climbing = trapped->GetMiteModel(0);
    auto trap = std::make_shared<StepNodeMitesExitTrap>(trapped, std::make_shared<Member>(climbing), glm::vec3(9, 9, 9), 0.5f);
    // Queued together once everything is made (making a unit plays a frame).
    Append(open, LAYER::CHARACTER_1);
    Append(awake, LAYER::CHARACTER_2);
    Append(exit, LAYER::CHARACTER_3);
    Append(trap, LAYER::CHARACTER_4);

    const float swarmY = swarm->GetGameObject()->GetTransform().Position().y;
    std::vector<int> done(4, 0);
    const std::vector<IStep*> steps = {open.get(), awake.get(), exit.get(), trap.get()};
    for (int frame = 1; frame <= 40; ++frame) {
        Tick();
        if (frame == 1) {
            EXPECT_EQ(swarm->mitesSFX.size(), soundsBefore + 3);
            EXPECT_EQ(IdleSounds(*swarm), static_cast<int>(swarm->mitesSFX.size())) << "every listed sound starts";
            EXPECT_EQ(IdleSounds(*laid), 1);
            EXPECT_EQ(IdleSounds(*trapped), 1);
        }
        if (frame == Frames(0.25f)) {
            // Member 0 is climbing, members 1 and 2 wait half a unit below the node.
            EXPECT_GT(members[0]->GetTransform().Position().y, swarmY - 0.5f + STEP_NEAR);
            EXPECT_NEAR(members[1]->GetTransform().Position().y, swarmY - 0.5f, STEP_NEAR);
            EXPECT_NEAR(members[2]->GetTransform().Position().y, swarmY - 0.5f, STEP_NEAR);
        }
        if (frame == Frames(1.25f)) EXPECT_NEAR(members[0]->GetTransform().Position().y, swarmY + 1.0f, 0.05f);
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (!done[k] && steps[k]->IsCompleted()) done[k] = frame;
        }
    }
    const std::vector<float> ends = {3.5f, 2.25f, 1.5f, 1.75f};
    const std::vector<const char*> names = {"sarcophagus", "swarm of 3", "construct exit", "trap exit"};
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_GE(done[k], Frames(ends[k])) << "not before its movement ends";
        EXPECT_LE(done[k], Frames(ends[k]) + 2);
    }
    EXPECT_LT(glm::distance(leaving->GetTransform().Position(), slot), STEP_NEAR);
    // The settling ran on after the swarm's step: every member back in its slot.
    for (GameObject* member : members) EXPECT_LT(glm::length(member->GetTransform().LocalPosition()), STEP_NEAR);
    EXPECT_LT(glm::length(climbing->GetTransform().LocalPosition()), STEP_NEAR) << "the trap exit ignores its destination";
}

// What is tested: the waiting steps end when what they wait for goes away. Actions: a swarm
// without members woken; a swarm of 2 whose last member is destroyed mid-climb; a sarcophagus
// destroyed while it opens, and one without a model. Expected: the empty swarm done in frame 1;
// the others done within a frame of the loss, the sarcophagus with a warning; nothing runs on
// the gone objects.
TEST_F(WorldObjectStepsTest, WaitingStepsEndWhenWhatTheyWaitForIsGone)
{
    NodeMites* empty = MakeSwarm(0);
    ASSERT_NE(empty, nullptr);
    auto none = std::make_shared<StepNodeMitesAwake>(empty);
    Append(none, LAYER::CHARACTER_1);
    EXPECT_EQ(FramesUntilDone(*none, 5), 1);

    NodeMites* swarm = MakeSwarm(2, {6, 0, 2});
    GameObject* last = swarm->GetMiteModel(1);
    auto awake = std::make_shared<StepNodeMitesAwake>(swarm);
    Append(awake, LAYER::CHARACTER_2);
    Tick(Frames(0.75f));
    EXPECT_FALSE(awake->IsCompleted());
    swarm->RemoveMite(last);
    GameObject::DestroyImmediate(last);
    EXPECT_LE(FramesUntilDone(*awake, 3), 2);
    EXPECT_GE(FramesUntilDone(*awake, 3), 0);
    EXPECT_TRUE(awake->IsCompleted());

    GameObject* tomb = Spawn("Entities/Sarcophagus", "Tomb", {6, 0, 6});
    auto* coffin = tomb->GetComponentInChildren<NodeRenderer3DModelSarcophagus>(true);
    ASSERT_NE(coffin, nullptr);
    auto open = std::make_shared<StepNodeSarcuophagusOpen>(coffin);
    Append(open, LAYER::CHARACTER_3);
    Tick(Frames(1.0f));
    EXPECT_FALSE(open->IsCompleted());
    const int warnings = log->Count(LogType::Warning, {"StepNodeSarcuophagusOpen"});
    GameObject::DestroyImmediate(tomb);
    Tick(2);
    EXPECT_TRUE(open->IsCompleted());
    EXPECT_EQ(log->Count(LogType::Warning, {"StepNodeSarcuophagusOpen"}), warnings + 1);
    Tick(Frames(3.0f)) ;  // the destroyed coffin's callback time passes quietly

    auto missing = std::make_shared<StepNodeSarcuophagusOpen>(nullptr);
    Append(missing, LAYER::CHARACTER_4);
    EXPECT_EQ(FramesUntilDone(*missing, 3), 1);
    EXPECT_EQ(log->Count(LogType::Warning, {"StepNodeSarcuophagusOpen"}), warnings + 2);
}

// What is tested: a member's exit that finds its swarm or its member gone. Actions (table, for
// the construct exit and the trap exit): the swarm destroyed before the step starts, its member
// kept apart; the member destroyed 0.25 s into its move. Expected: the first done in frame 1
// with one error naming the step and the swarm, the member left where it was; the second done
// within two frames of the loss, with no error; each step names itself and its delay.
TEST_F(WorldObjectStepsTest, AnExitWhoseSwarmOrMemberIsGoneEnds)
{
    using Make = std::function<std::shared_ptr<IStep>(NodeMites*, GameObject*, glm::vec3)>;
    struct Row {
        const char* step;
        Make make;
    };
    const std::vector<Row> rows{
        {"StepNodeMitesExitCrawlith",
         [](NodeMites* swarm, GameObject* member, glm::vec3 to) {
             return std::make_shared<StepNodeMitesExitCrawlith>(swarm, std::make_shared<Member>(member), to, 0.5f);
         }},
        {"StepNodeMitesExitTrap",
         [](NodeMites* swarm, GameObject* member, glm::vec3 to) {
             return std::make_shared<StepNodeMitesExitTrap>(swarm, std::make_shared<Member>(member), to, 0.5f);
         }},
    };
    const int allErrors = log->Count(LogType::Error, {});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        const int errors = log->Count(LogType::Error, {row.step, "swarm"});
        NodeMites* lost = MakeSwarm(0, {4, 0, 8});
        ASSERT_NE(lost, nullptr);
        GameObject* loose = scene->CreateGameObject("Loose");
        loose->GetTransform().SetPosition({1, 0, 1});
        auto orphan = row.make(lost, loose, {5, 0, 5});
        EXPECT_EQ(orphan->ToString(), std::string(row.step) + "(delay 0.500000)");
        GameObject::DestroyImmediate(lost->GetGameObject());
        Append(orphan, LAYER::CHARACTER_1);
        EXPECT_EQ(FramesUntilDone(*orphan, 5), 1);
        EXPECT_EQ(log->Count(LogType::Error, {row.step, "swarm"}), errors + 1);
        Tick(Frames(2.0f));
        EXPECT_LT(glm::distance(loose->GetTransform().Position(), glm::vec3(1, 0, 1)), STEP_NEAR) << "nothing moved";

        NodeMites* swarm = MakeSwarm(1, {8, 0, 8});
        ASSERT_NE(swarm, nullptr);
        GameObject* member = swarm->GetMiteModel(0);
        const glm::vec3 slot = member->GetTransform().Position();
        member->GetTransform().SetPosition(slot + glm::vec3(3, 0, 0));
        auto exit = row.make(swarm, member, slot);
        Append(exit, LAYER::CHARACTER_2);
        Tick(Frames(0.75f));
        EXPECT_FALSE(exit->IsCompleted()) << "still on its way";
        swarm->RemoveMite(member);
        GameObject::DestroyImmediate(member);
        const int done = FramesUntilDone(*exit, 3);
        EXPECT_GE(done, 1);
        EXPECT_LE(done, 2);
        Tick(Frames(2.0f));  // the gone member's tweens run out quietly
    }
    EXPECT_EQ(log->Count(LogType::Error, {}), allErrors + 2) << "the two lost swarms' errors only";
}

// What is tested: quick-metal handlers after their block is gone. Actions: a block raised over
// 2 s, destroyed after 0.5 s, the time run out. Expected: no report, no error, nothing touched.
TEST_F(WorldObjectStepsTest, AQuickMetalGoneMidRaiseIsLeftAlone)
{
    QuickMetal* block = MakeBlock("Gone");
    auto ended = std::make_shared<int>(0);
    Raise(block, 2.0f, 2.0f, ended);
    Tick(Frames(0.5f));
    const int errors = log->Count(LogType::Error, {});
    GameObject::DestroyImmediate(block->GetGameObject());
    Tick(Frames(2.0f) + 2);
    EXPECT_EQ(log->Count(LogType::Error, {}), errors);
    EXPECT_LE(*ended, 1);
}

// What is tested: the scan mark of a shipped decoration. Actions: its mark shown pressable, then
// not, then hidden; then shown for a decoration gone before its step. Expected: shown scaling in
// from 0 to 1 within 0.2 s with the pressable flag given; hidden by the hide; the gone
// decoration's step one error naming the step, done in frame 1.
TEST_F(WorldObjectStepsTest, ADecorationsScanMarkScalesInPressableOrNotAndHides)
{
    Cindral::Dungeon::Entities::NodeVexilProps* prop = MakeProp("Crate", {4, 0, 4});
    ASSERT_NE(prop, nullptr);
    Node* node = prop->GetGameObject()->GetComponent<Node>();
    Cindral::Dungeon::Entities::NodeHUD* hud = node ? node->GetHud() : nullptr;
    auto* mark = hud ? hud->GetHud<Cindral::Dungeon::UI::HUDNodeVexilPropsScan>() : nullptr;
    ASSERT_NE(mark, nullptr) << "the decoration's node HUD carries its scan mark";
    EXPECT_FALSE(mark->GetGameObject()->ActiveSelf()) << "hidden until shown";
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        auto show = std::make_shared<Cindral::Dungeon::Timelines::StepNodeVexilPropsScanShow>(prop, enabled);
        Append(show);
        EXPECT_EQ(FramesUntilDone(*show, 3), 1);
        EXPECT_TRUE(mark->GetGameObject()->ActiveSelf());
        EXPECT_EQ(mark->IsPressable(), enabled);
        EXPECT_LT(mark->GetGameObject()->GetTransform().LocalScale().x, 1.0f) << "scaling in";
        Tick(2);
        EXPECT_NEAR(mark->GetGameObject()->GetTransform().LocalScale().x, 1.0f, STEP_NEAR);
    }
    auto hide = std::make_shared<Cindral::Dungeon::Timelines::StepNodeVexilPropsScanHide>(prop);
    Append(hide);
    EXPECT_EQ(FramesUntilDone(*hide, 3), 1);
    EXPECT_FALSE(mark->GetGameObject()->ActiveSelf());

    Cindral::Dungeon::Entities::NodeVexilProps* gone = MakeProp("Gone", {6, 0, 4});
    ASSERT_NE(gone, nullptr);
    auto late = std::make_shared<Cindral::Dungeon::Timelines::StepNodeVexilPropsScanShow>(gone, true);
    GameObject::DestroyImmediate(gone->GetGameObject());
    const int errors = log->Count(LogType::Error, {"StepNodeVexilPropsScanShow"});
    Append(late);
    EXPECT_EQ(FramesUntilDone(*late, 3), 1);
    EXPECT_EQ(log->Count(LogType::Error, {"StepNodeVexilPropsScanShow"}), errors + 1);
}

} // namespace
} // namespace TimelineTests
