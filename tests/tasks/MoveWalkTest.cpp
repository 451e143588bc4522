#include "tasks/MoveFixture.h"

#include "blackbox/StandInText.h"
#include "data/BuffContainer.h"
#include "data/BuffDisable.h"
#include "data/BuffOthrinTech.h"
#include "data/BuffImmobilize.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/pathfinding/Pathfinder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace MoveTests {
namespace {

using Strings = std::vector<std::string>;
// The end of a walk turns the walker towards the fixture's warrior, and the warrior back, at
// 180 degrees a second.
const Strings kFacingAtTheEnd{"Drudge 180", "Warrior 180"};

class MoveWalkTest : public MoveFixture {
protected:
    // The five cells of the row walk, the unit's own first.
    static std::vector<Cell> Row() { return {{10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}}; }
    // The warrior holds the content's alien tech: a full state refresh refreshes it too.
    void HoldAlienTech()
    {
        if (warrior->GetBuffs().Has<Data::BuffOthrinTech>()) return;
        ASSERT_NE(warrior->GetBuffs().Add(content.Named<Data::BuffOthrinTech>("BuffOthrinTech_Beacon")), nullptr);
    }

    // What the fired triggers ran: the opportunity attacks announced over their watchers, in
    // order ("Opportunity <watcher>"), then the trap's catches.
    Strings Triggers()
    {
        Strings fired;
        for (const auto& call : Audio().Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached && call.path == "event:/SFX/M_Sfx_Opportunity") {
                fired.push_back("Opportunity " + call.attachedObject);
            }
        }
        for (const std::string& note : Notes({"Trap caught"})) fired.push_back(note);
        return fired;
    }
    Brasswick::Engine::RecordingAudioBackend& Audio()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    // The x of every point the walk's move steps go to.
    Strings Destinations() const { return moveXs; }
    std::string X(Cell cell) const { return Blackbox::StandInText::Number(At(cell)->Position().x); }
    // The line hides among the queued HUD hides.
    Strings LineHides() const
    {
        Strings lines;
        std::copy_if(hudHides.begin(), hudHides.end(), std::back_inserter(lines),
                     [](const std::string& hide) { return hide.rfind("StepHUDLineHide ", 0) == 0; });
        return lines;
    }

    // Calls `act` as the walk leaves the row cell before `cell` for it.
    Move::StepCallback OnEntering(Cell cell, std::function<void()> act)
    {
        const auto row = Row();
        const auto at = std::find(row.begin(), row.end(), cell);
        Grids::GridNode* before = at == row.begin() || at == row.end() ? nullptr : At(*(at - 1));
        return [this, before, act = std::move(act)](float) {
            if (drudge->GetGridNode() == before) act();
        };
    }
};

// What is tested: which triggers the walk places on which cell, and where the unit stops.
// Actions: two enemies watch cell 2, a store lies by cell 3, a mission trap covers cells 3 to 5;
// the commander, then the drudge, walks the five cells (a second point inside cell 3).
// Expected: cell 2 fires both attacks in order, each using the watcher's skill, cell 3 the
// collection (commander only: the store emptied) and the trap, the trap nowhere else; the unit
// stands on cell 3's centre, its other point skipped.
TEST_F(MoveWalkTest, TriggerMapPlacesEachTriggerOnceOnItsCell)
{
    Entities::NodeVexilWarrior* watchers[] = {Attacker("Watcher1", {12, 0}), Attacker("Watcher2", {12, 2})};
    ASSERT_TRUE(watchers[0] && watchers[1]);
    Entities::NodeTacticalPointVexilArchive* archive = Archive({13, 2});
    ASSERT_NE(archive, nullptr);
    Trap* trap = Zone({{12, 1}, {13, 1}, {14, 1}});
    Entities::NodeForgewright* commander = Commander({10, 3});
    ASSERT_NE(commander, nullptr);

    struct Case {
        const char* name;
        bool commander;
        Strings fired;
    };
    const std::vector<Case> cases{
        {"commander", true, {"Opportunity Watcher1", "Opportunity Watcher2", "Trap caught Aldren"}},
        {"drudge", false, {"Opportunity Watcher1", "Opportunity Watcher2", "Trap caught Drudge"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Entities::NodeControllable* walker = test.commander ? static_cast<Entities::NodeControllable*>(commander)
                                                            : static_cast<Entities::NodeControllable*>(drudge);
        ContentUnits::Place(*commander, At({10, 3}));
        ContentUnits::Place(*drudge, At({10, 5}));
        ContentUnits::Place(*walker, At({10, 1}));
        trap->triggered = false;
        archive->SetTacticalPoint(3);
        archive->RefreshSearch();
        // Each walk is another turn's: the watchers may strike again.
        for (auto* watcher : watchers) {
            for (const auto& skill : watcher->GetSkills().GetAllSkills()) {
                if (Data::SkillData* data = skill->GetData()) data->hasOpportunityAttack = false;
            }
        }
        StandInCalls::Clear();
        Audio().Clear();
        Open(Row());
        Grids::GridPath path;
        path.CreatePath();
        for (const Cell& cell : Row()) {
            path.AddNode(At(cell));
            if (cell == Cell{12, 1}) path.AddPosition(At(cell)->Position() + glm::vec3(0.3f, 0.0f, 0.2f));
        }
        ASSERT_TRUE(Walk(std::make_shared<Move>(walker, move, std::move(path), nullptr)));
        EXPECT_EQ(Triggers(), test.fired);
        for (auto* watcher : watchers) {
            for (const auto& skill : watcher->GetSkills().GetAllSkills()) {
                if (skill->GetRefSkill() && skill->GetRefSkill()->name == "Test Opportunity Strike") {
                    EXPECT_TRUE(skill->GetData()->hasOpportunityAttack) << watcher->GetGameObject()->Name();
                }
            }
        }
        EXPECT_EQ(archive->GetTacticalPoint(), test.commander ? 0 : 3) << "the commander alone collects the store whole";
        EXPECT_TRUE(trap->triggered);
        EXPECT_EQ(Destinations(), (Strings{X({10, 1}), X({11, 1}), X({12, 1}), X({13, 1}), X({14, 1})}))
            << "the trigger cell's centre, its other point skipped";
        EXPECT_EQ(walker->GetGridNode(), At({14, 1}));
        EXPECT_EQ(Walking(), "BEBEBE") << "stopped at cells 2 and 3, walking on after each";
    }
}

// What is tested: how the walk fires a cell's triggers.
// Actions: a long step is queued as the unit enters a trigger cell; a trap with nothing to
// trigger; a blow that fells the unit as it reaches the cell of two attackers.
// Expected: the trigger fires once the step has played; nothing to trigger keeps walking (no
// ended action); after the fall no attack strikes the fallen unit, OnMove is told once (1) and
// the walk's end does not run; began and ended actions alternate.
TEST_F(MoveWalkTest, FiringWaitsForTheTimelineAndStopsAtADeathOrAStop)
{
    {
        SCOPED_TRACE("waits for an empty timeline");
        Zone({{12, 1}});
        ASSERT_TRUE(Walk(std::make_shared<Move>(drudge, move, PathOf(Row()),
                                                OnEntering({12, 1}, [] { Queue(std::make_shared<Blocker>("Blocker", 5)); }))));
        EXPECT_EQ(Notes({"Blocker", "Trap caught"}), (Strings{"Blocker done", "Trap caught Drudge"}));
        EXPECT_EQ(Walking(), "BEBE");
    }
    {
        SCOPED_TRACE("nothing to trigger");
        Reset();
        Zone({{12, 1}})->armed = false;
        ASSERT_TRUE(Walk(std::make_shared<Move>(drudge, move, PathOf(Row()), nullptr)));
        EXPECT_TRUE(Triggers().empty());
        EXPECT_EQ(Walking(), "BE") << "no ended action on the way";
        EXPECT_EQ(drudge->GetGridNode(), At({14, 1}));
    }
    {
        SCOPED_TRACE("a fall on the cell of two attackers");
        Reset();
        ASSERT_NE(Attacker("Watcher1", {12, 0}), nullptr);
        ASSERT_NE(Attacker("Watcher2", {12, 2}), nullptr);
        Audio().Clear();
        MoveListener listener;
        auto fall = [this] { drudge->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0); };
        ASSERT_TRUE(Walk(std::make_shared<Move>(drudge, move, PathOf(Row()),
                                                OnEntering({11, 1}, [fall] { Queue(std::make_shared<Blocker>("Blow", 1, fall)); }))));
        EXPECT_TRUE(Triggers().empty()) << "no attack on the fallen drudge";
        ASSERT_EQ(listener.heard.size(), 1u);
        EXPECT_FLOAT_EQ(listener.heard[0].second, 1.0f) << "the distance up to cell 2";
        EXPECT_TRUE(facings.empty()) << "no end of the walk";
        EXPECT_EQ(LineHides().size(), 2u) << "hidden at the start and at the fall";
        EXPECT_EQ(Walking(), "BE");
        EXPECT_EQ(drudge->GetGridNode(), At({11, 1}));
    }
}

// What is tested: a trigger that stops the walk.
// Actions: a stopping trap over cell 3, the warrior holding alien tech; the drudge walks the five cells.
// Expected: it stands on cell 3; no OnMove, no facing; the full refresh ran last (the holder's
// bar, then the drudge's); B then E.
TEST_F(MoveWalkTest, AStopTriggerEndsTheWalkOnItsCellWithoutTheEnd)
{
    MoveListener listener;
    HoldAlienTech();
    Zone({{12, 1}})->stops = true;
    ASSERT_TRUE(Walk(std::make_shared<Move>(drudge, move, PathOf(Row()), nullptr)));
    EXPECT_EQ(drudge->GetGridNode(), At({12, 1}));
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(facings.empty());
    ASSERT_GE(barStates.size(), 2u);
    EXPECT_EQ(Strings(barStates.end() - 2, barStates.end()), (Strings{"Warrior", "Drudge"}));
    EXPECT_EQ(std::count(barStates.begin(), barStates.end(), "Warrior"), 1) << "one full refresh";
    EXPECT_EQ(Walking(), "BE");
}

// What is tested: a walk cut short after a step, and what a free move walks past.
// Actions: as the unit enters cell 2, cell 4 is closed, an immobilise or disable buff is
// gained, or the move's own use check starts failing; walks plain and free.
// Expected: a cut walk ends on cell 2 with OnMove 1 (3D), the ended action and the whole end
// (full refresh, facing at 180, HUD hidden); a free move walks past the failing use check only.
TEST_F(MoveWalkTest, ABlockedOrHeldUnitEndsTheWalkAtTheCellReached)
{
    using Act = std::function<void()>;
    struct Case {
        const char* name;
        Act act;
        bool free;
        Cell end;
    };
    const Act close = [this] {
        At({13, 1})->SetWalkable(false, true);
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    };
    const Act immobilise = [this] { drudge->GetBuffs().Add(std::make_shared<Data::BuffImmobilize>()); };
    const Act disable = [this] { drudge->GetBuffs().Add(std::make_shared<Data::BuffDisable>()); };
    const Act noReach = [this] { SetRange(*drudge, 0.0f); };
    const std::vector<Case> cases{
        {"a cell ahead closed", close, false, {11, 1}},
        {"immobilised", immobilise, false, {11, 1}},
        {"immobilised, free", immobilise, true, {11, 1}},
        {"disabled, free", disable, true, {11, 1}},
        {"use check failing", noReach, false, {11, 1}},
        {"use check failing, free", noReach, true, {14, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Reset();
        HoldAlienTech();
        MoveListener listener;
        auto walk = std::make_shared<Move>(drudge, move, PathOf(Row()), OnEntering({11, 1}, [&test] { test.act(); }));
        walk->SetFreeMove(test.free);
        ASSERT_TRUE(Walk(walk));
        EXPECT_EQ(drudge->GetGridNode(), At(test.end));
        ASSERT_EQ(listener.heard.size(), 1u);
        EXPECT_FLOAT_EQ(listener.heard[0].second, (test.end == Cell{11, 1} ? 1.0f : 4.0f));
        EXPECT_EQ(Walking(), "BE");
        // One full refresh, at the end: the holder's bar, then the drudge's, last.
        EXPECT_EQ(std::count(barStates.begin(), barStates.end(), "Warrior"), 1);
        ASSERT_GE(barStates.size(), 2u);
        EXPECT_EQ(Strings(barStates.end() - 2, barStates.end()), (Strings{"Warrior", "Drudge"}));
        EXPECT_EQ(facings, kFacingAtTheEnd);
        EXPECT_EQ(LineHides(), (Strings{"StepHUDLineHide Drudge", "StepHUDLineHide Drudge"}))
            << "hidden at the start and at the end";
    }
}

// What is tested: what each path point does, and the walk's end options.
// Actions: a diagonal walk with a second point inside its last cell, camera follow on and off;
// an empty path; a walk over a trap with SetDoNotWaitEnd true and false while a long step plays.
// Expected: per point a camera follow (when on), a move action at the unit's speed and a
// refresh with the data-net overlay; the callback hears 1.41 then 1, once per cell; the HUD
// hides cursor, line and mouse info; an empty path ends at once with its end; true fires
// nothing and does not wait for the step, false fires the trap and waits.
TEST_F(MoveWalkTest, EachPointStepsAndTheEndOptionsHoldTheirWord)
{
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow ? "camera follows" : "camera still");
        Reset();
        std::vector<float> heard;
        Grids::GridPath path = PathOf({{10, 1}, {11, 2}, {12, 2}});
        path.AddPosition(At({12, 2})->Position() + glm::vec3(0.2f, 0.0f, 0.3f));
        auto walk = std::make_shared<Move>(drudge, move, std::move(path), [&heard](float length) { heard.push_back(length); });
        walk->SetCameraFollow(follow);
        ASSERT_TRUE(Walk(walk));
        EXPECT_EQ(StepsOf("StepCameraFollow"), follow ? 4 : 0);
        EXPECT_EQ(moveSpeeds, Strings(4, "4")) << "a move step per point at the unit's speed";
        EXPECT_EQ(barStates, Strings(5, "Drudge")) << "a state refresh for each of the four points, then the end";
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_NEAR(heard[0], std::sqrt(2.0f), 1e-4f);
        EXPECT_FLOAT_EQ(heard[1], 1.0f);
        EXPECT_EQ(hudHides,
                  (Strings{"StepHUDCursorHide 0", "StepHUDLineHide Drudge", "StepUIMouseInfoHide", "StepHUDCursorHide 0",
                           "StepHUDLineHide Drudge", "StepUIMouseInfoHide"}));
    }
    {
        SCOPED_TRACE("no points");
        Reset();
        MoveListener listener;
        ASSERT_TRUE(Walk(std::make_shared<Move>(drudge, move, Grids::GridPath(), nullptr)));
        ASSERT_EQ(listener.heard.size(), 1u);
        EXPECT_FLOAT_EQ(listener.heard[0].second, 0.0f);
        EXPECT_TRUE(moveXs.empty());
        EXPECT_EQ(facings, kFacingAtTheEnd);
    }
    for (const bool noWait : {true, false}) {
        SCOPED_TRACE(noWait ? "do not wait the end" : "wait the end (fires too)");
        Reset();
        Trap* trap = Zone({{12, 1}});
        auto walk = std::make_shared<Move>(drudge, move, PathOf(Row()),
                                           OnEntering({13, 1}, [] { Queue(std::make_shared<Blocker>("Blocker", 8)); }));
        walk->SetDoNotWaitEnd(noWait);
        ASSERT_TRUE(Walk(walk));
        // The walk's last steps, then the blocker queued behind them, play out.
        for (int frame = 0; frame < 300 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
        EXPECT_EQ(trap->triggered, !noWait);
        EXPECT_EQ(Triggers().empty(), noWait);
        EXPECT_EQ(Notes({"Blocker", "walk ended"}),
                  noWait ? (Strings{"walk ended", "Blocker done"}) : (Strings{"Blocker done", "walk ended"}));
    }
}

} // namespace
} // namespace MoveTests
