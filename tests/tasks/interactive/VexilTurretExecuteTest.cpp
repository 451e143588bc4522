#include "tasks/interactive/MapObjectSkillFixture.h"

#include "data/SkillBehaviourTag.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/NodeDrudge.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/behaviour/ActionNode.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/scene/GameObject.h"
#include "tasks/interactive/TaskINodeInteractiveExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossInitialize.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretInitialize.h"
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Entities::NodeVexilTurret;
using Entities::NodeVexilTurretCross;
using TAG = Data::SkillBehaviourTag::TAG;
namespace IT = Interactive::Tasks;

class VexilTurretExecuteTest : public MapObjectSkillFixture {
protected:
    void SetUp() override
    {
        MapObjectSkillFixture::SetUp();
        if (HasFatalFailure()) return;
        // The warrior stays out of every line of fire.
        Stand(*warrior, 27, 9);
    }

    static std::shared_ptr<IT::TaskINodeInteractiveVexilTurretExecute> Execute(NodeVexilTurret* turret)
    {
        return std::make_shared<IT::TaskINodeInteractiveVexilTurretExecute>(turret);
    }

    // The tag of the shot's skill and the name of its first target.
    static std::pair<TAG, std::string> Shot(const std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack>& attack)
    {
        auto* aimed = dynamic_cast<UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute*>(attack.get());
        if (!aimed || aimed->GetTargetInfos().empty()) return {static_cast<TAG>(-1), "none"};
        const auto* tags = aimed->GetSkill()->Get<Data::SkillBehaviourTag>().get();
        const TAG tag = tags && !tags->GetTags().empty() ? tags->GetTags().front() : static_cast<TAG>(-1);
        return {tag, Cindral::Config::NodeName::Of(aimed->GetTargetInfos().front()->GetTarget())};
    }
};

// What is tested: a rotating turret's execution with no unit in reach, and the two faults that
// make it unable to fire (no weapon skill, no tree component).
// Expected: each shows its bar, "No target" in white for 1 s and hides the bar, never enabling
// a tree; the faults are errors naming the turret.
TEST_F(VexilTurretExecuteTest, WithoutATargetTheRotatingTurretSaysSoAndKeepsSweeping)
{
    NodeVexilTurret* far = Turret(14, 8);
    NodeVexilTurret* unarmed = Turret(3, 3);
    NodeVexilTurret* treeless = Turret(2, 4);
    ASSERT_TRUE(far && unarmed && treeless);
    unarmed->GetSkills().Disable(unarmed->GetSkills().GetAllSkills().front());
    Brasswick::Engine::GameObject::Destroy(treeless->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>());
    app->Tick();
    const struct {
        NodeVexilTurret* turret;
        std::vector<std::string> error;
    } rows[] = {{far, {}}, {unarmed, {"Turret", "NERROW_SHREDDER"}}, {treeless, {"Turret", "behaviour-tree component"}}};
    for (const auto& row : rows) {
        const std::string name = row.turret->GetGameObject()->Name();
        SCOPED_TRACE(name);
        lanes.Clear();
        LogCapture errors;
        ASSERT_TRUE(RunRead(Execute(row.turret)));
        EXPECT_EQ(Read({"StepHUDINodeDestroyableHealthShow", "StepHUDINodeTextInfoShow", "StepHUDINodeDestroyableHealthHide",
                          "StepNodeVexilTurretStopRotate", "StepNodeVexilTurretStartRotate"}),
                  (std::vector<std::string>{"StepHUDINodeDestroyableHealthShow " + name + " -1",
                                            "StepHUDINodeTextInfoShow " + name + " 1 | 1: No target (1, 1, 1, 1)",
                                            "StepHUDINodeDestroyableHealthHide " + name}));
        if (auto* tree = row.turret->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>()) {
            EXPECT_EQ(tree->Status(), Brasswick::Engine::TaskStatus::Inactive) << "its tree never ran";
        }
        if (row.error.empty()) {
            EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error), 0) << errors.Text();
        } else {
            EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, row.error), 1) << errors.Text();
        }
    }
}

// What is tested: a rotating turret's execution with a unit in reach of its weapon.
// Expected: the sweep stops, the turret's tree runs to its end and fires at the unit, and only
// then the sweep restarts and the bar goes.
TEST_F(VexilTurretExecuteTest, WithATargetTheTreeFiresBeforeTheSweepRestarts)
{
    NodeVexilTurret* turret = Turret(4, 2);
    ASSERT_NE(turret, nullptr);
    const int before = drudge->GetLife()->hp + drudge->GetLife()->armorPhysical + drudge->GetLife()->armorEnergetic;
    auto task = Execute(turret);
    ASSERT_TRUE(RunRead(task));
    EXPECT_TRUE(task->behaviorEnded);
    const std::string name = turret->GetGameObject()->Name();
    std::vector<std::string> own;
    for (const std::string& text : Read({"StepHUDINodeDestroyableHealthShow", "StepHUDINodeTextInfoShow",
                                         "StepHUDINodeDestroyableHealthHide", "StepNodeVexilTurretStopRotate",
                                         "StepNodeVexilTurretStartRotate"})) {
        if (text.find(name) != std::string::npos) own.push_back(text);
    }
    EXPECT_EQ(own,
              (std::vector<std::string>{"StepHUDINodeDestroyableHealthShow " + name + " -1", "StepNodeVexilTurretStopRotate " + name,
                                        "StepNodeVexilTurretStartRotate " + name, "StepHUDINodeDestroyableHealthHide " + name}));
    const int after = drudge->GetLife()->hp + drudge->GetLife()->armorPhysical + drudge->GetLife()->armorEnergetic;
    EXPECT_LT(after, before) << "the tree's shot hit the drudge";
}

// What is tested: the wait on a tree that stops without ending.
// Expected: the execution goes on with an error naming the turret, and the sweep restarts.
TEST_F(VexilTurretExecuteTest, ATreeStoppedBeforeItsEndDoesNotHoldTheBattle)
{
    NodeVexilTurret* turret = Turret(4, 2);
    ASSERT_NE(turret, nullptr);
    auto* tree = turret->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
    ASSERT_NE(tree, nullptr);
    // Its tree is stopped from outside while its shot is under way.
    LogCapture errors;
    auto task = Execute(turret);
    auto done = std::make_shared<bool>(false);
    Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(task, done));
    for (int frame = 0; frame < 3; ++frame) app->Tick();
    ASSERT_TRUE(tree->IsRunning());
    tree->DisableBehaviour();
    for (int frame = 0; frame < 900 && !*done; ++frame) app->Tick();
    EXPECT_TRUE(*done);
    EXPECT_FALSE(task->behaviorEnded);
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"Turret", "stopped before it ended"}), 1) << errors.Text();
}

// A tree node that never answers: a tree built on it runs until it is stopped.
class HoldForever : public Brasswick::Engine::ActionNode {
public:
    Brasswick::Engine::TaskStatus OnUpdate() override { return Brasswick::Engine::TaskStatus::Running; }
};

// What is tested: the wait on a tree that keeps running and never reports its end.
// Actions: the turret's tree swapped for one that holds forever, a unit in reach, the execution run.
// Expected: the execution waits 30 s of frames, not less, then stops the tree with an error naming
// the turret and goes on: the sweep restarts and the bar goes.
TEST_F(VexilTurretExecuteTest, ATreeThatNeverEndsIsStoppedAfterThirtySeconds)
{
    NodeVexilTurret* turret = Turret(4, 2);
    ASSERT_NE(turret, nullptr);
    auto* tree = turret->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
    ASSERT_NE(tree, nullptr);
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    nodes.Register<HoldForever>("TestHoldForever");
    const auto asset = Brasswick::Engine::BehaviourAsset::Load(SceneTests::ContentDir(), "Tests/HoldsForever", nodes, kinds);
    ASSERT_FALSE(asset->Failed()) << asset->Error();
    tree->SetExternalBehaviour(asset->Instantiate());

    LogCapture errors;
    auto task = Execute(turret);
    const std::int64_t start = Brasswick::Engine::Time::FrameCount();
    ASSERT_TRUE(lanes.Run(*app, task, 1200)) << "the battle is held";
    const float waited = static_cast<float>(Brasswick::Engine::Time::FrameCount() - start) / 30.0f;
    EXPECT_GE(waited, IT::TaskINodeInteractiveVexilTurretExecute::TREE_TIME_LIMIT);
    EXPECT_LT(waited, IT::TaskINodeInteractiveVexilTurretExecute::TREE_TIME_LIMIT + 2.0f);
    EXPECT_FALSE(task->behaviorEnded);
    EXPECT_FALSE(tree->IsRunning()) << "the tree is stopped";
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"Turret", "more than 30 s"}), 1) << errors.Text();
    lanes.Frames(*app, 60);
    const std::string name = turret->GetGameObject()->Name();
    std::vector<std::string> own;
    for (const std::string& text : Read({"StepNodeVexilTurretStopRotate", "StepNodeVexilTurretStartRotate", "StepHUDINodeDestroyableHealthHide"})) {
        if (text.find(name) != std::string::npos) own.push_back(text);
    }
    EXPECT_EQ(own, (std::vector<std::string>{"StepNodeVexilTurretStopRotate " + name, "StepNodeVexilTurretStartRotate " + name,
                                             "StepHUDINodeDestroyableHealthHide " + name}));
}

// What is tested: the cross turret's searches, their order and aim.
// Expected: sides are searched right, bottom, left, top, each along its own direction; a side
// without a unit in its line yields no shot.
TEST_F(VexilTurretExecuteTest, TheCrossTurretAimsEachActiveSideAlongItsDirection)
{
    auto* second = Activate(units.Spawn<Entities::Drudge>(*app, content.Named<Entities::DrudgeDataBase>("Troop_Drudge"),
                                                          "Drudge2", grid->GetNode(8, 2), cindral));
    ASSERT_NE(second, nullptr);
    // Drudge at (2, 2) on the left of (5, 2), Drudge2 at (8, 2) on its right.
    NodeVexilTurretCross* both = Cross(5, 2, "lr");
    NodeVexilTurretCross* top = Cross(8, 6, "t");
    NodeVexilTurretCross* topMissing = Cross(11, 2, "t");
    ASSERT_TRUE(both && top && topMissing);
    Stand(*drudge, 2, 2);
    Stand(*second, 8, 2);
    const auto name = [](Entities::INode* unit) { return Cindral::Config::NodeName::Of(unit); };

    IT::TaskINodeInteractiveVexilTurretCrossExecute task(both);
    const auto shots = task.Attacks();
    EXPECT_EQ(task.nbAttack, 2);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(Shot(shots[0]), std::make_pair(TAG::TURRET_CROSS_NERROW_SHREDDER_RIGHT, name(second))) << "right first";
    EXPECT_EQ(Shot(shots[1]), std::make_pair(TAG::TURRET_CROSS_NERROW_SHREDDER_LEFT, name(drudge)));

    // Only its top side: it aims along +z, at Drudge2 four cells below it, so nothing.
    Stand(*second, 8, 9);
    IT::TaskINodeInteractiveVexilTurretCrossExecute upward(top);
    const auto upShots = upward.Attacks();
    ASSERT_EQ(upShots.size(), 1u);
    EXPECT_EQ(Shot(upShots[0]), std::make_pair(TAG::TURRET_CROSS_NERROW_SHREDDER_TOP, name(second)));
    IT::TaskINodeInteractiveVexilTurretCrossExecute none(topMissing);
    EXPECT_TRUE(none.Attacks().empty());
    EXPECT_EQ(none.nbAttack, 0);
}

// What is tested: a cross turret's execution as it plays.
// Expected: with no side to fire, no step at all; otherwise the camera centres on it (tolerance
// 2), the bar comes up, the shots run and the bar goes.
TEST_F(VexilTurretExecuteTest, TheCrossTurretShowsItselfOnlyWhenItFires)
{
    NodeVexilTurretCross* idle = Cross(14, 8, "tlbr");
    NodeVexilTurretCross* firing = Cross(5, 2, "l");
    ASSERT_TRUE(idle && firing);
    ASSERT_TRUE(RunRead(std::make_shared<IT::TaskINodeInteractiveVexilTurretCrossExecute>(idle)));
    EXPECT_TRUE(lanes.All().empty()) << "no camera move, no bar";

    const int before = drudge->GetLife()->hp + drudge->GetLife()->armorPhysical + drudge->GetLife()->armorEnergetic;
    ASSERT_TRUE(RunRead(std::make_shared<IT::TaskINodeInteractiveVexilTurretCrossExecute>(firing)));
    const std::string name = firing->GetGameObject()->Name();
    const auto texts = Read({"StepCameraCenter", "StepHUDINodeDestroyableHealthShow", "StepHUDINodeDestroyableHealthHide"});
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front().rfind("StepCameraCenter", 0), 0u) << texts.front();
    EXPECT_NE(texts.front().find("tolerance 2 "), std::string::npos) << texts.front();
    EXPECT_EQ(texts[1], "StepHUDINodeDestroyableHealthShow " + name + " -1");
    EXPECT_EQ(texts.back(), "StepHUDINodeDestroyableHealthHide " + name);
    const int after = drudge->GetLife()->hp + drudge->GetLife()->armorPhysical + drudge->GetLife()->armorEnergetic;
    EXPECT_LT(after, before) << "the left side hit the drudge";
}

// What is tested: the battle-start tasks and the first execution of each kind.
// Expected: a rotating turret asleep at battle start is disabled and stays inactive once awake;
// the cross turret's start only sets its weapons, so it is active once awake and its first
// execution runs its enable first.
TEST_F(VexilTurretExecuteTest, AtBattleStartOnlyTheRotatingTurretIsSwitchedOff)
{
    NodeVexilTurret* rotating = Turret(14, 8, false);
    NodeVexilTurretCross* cross = Cross(16, 8, "t", false);
    ASSERT_TRUE(rotating && cross);
    ASSERT_TRUE(RunRead(std::make_shared<IT::TaskINodeInteractiveVexilTurretInitialize>(rotating)));
    ASSERT_TRUE(RunRead(std::make_shared<IT::TaskINodeInteractiveVexilTurretCrossInitialize>(cross)));
    rotating->SetAwake(true);
    cross->SetAwake(true);
    EXPECT_FALSE(static_cast<Entities::INodeInteractive&>(*rotating).IsActive()) << "disabled at start, still";
    EXPECT_TRUE(static_cast<Entities::INodeInteractive&>(*cross).IsActive());
    EXPECT_FALSE(cross->GetWeapon(cross->weaponLeft)->ActiveSelf());
    EXPECT_TRUE(cross->GetWeapon(cross->weaponTop)->ActiveSelf());

    lanes.Clear();
    ASSERT_TRUE(RunRead(std::make_shared<IT::TaskINodeInteractiveExecute>(cross, true)));
    const auto texts = Read({"StepNodeVexilTurretCrossRefreshWeapons", "StepNodeVexilTurretCrossEnable"});
    const std::string name = cross->GetGameObject()->Name();
    EXPECT_EQ(texts, (std::vector<std::string>{"StepNodeVexilTurretCrossRefreshWeapons " + name, "StepNodeVexilTurretCrossEnable " + name}));
    EXPECT_EQ(static_cast<Entities::INodeInteractive&>(*cross).GetCurrentExecution(), 1);
}

} // namespace
} // namespace SkillTaskBaseTests
