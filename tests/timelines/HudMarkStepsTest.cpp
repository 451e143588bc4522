// The steps that bring a unit's marks (life bar, aim line, line-of-sight and distance, revive
// countdown, point gain) and the board's marks (cursors, cover icons, grid highlights, HUD
// layers) up to date on the real timeline, 0.125 s frames, over the unit test template
// "Tests/UnitHud/Unit" (its node HUD with the marks and the interface life bar) and a world HUD
// holding two cursors, the shipped cover icons and two grids that record their refreshes.

#include "UnitStepsFixture.h"
#include "support/BrokenTemplates.h"

#include "blackbox/Step.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeHUD.h"
#include "entities/NodeHUDBattle.h"
#include "entities/Faction.h"
#include "entities/NodeControllable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "tasks/exploration/DungeonManager.h"
#include "framework/rendering/Engine3D.h"
#include "grid/GridConfigSquare.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepHUDCoverHide.h"
#include "timelines/StepHUDCoverShow.h"
#include "timelines/StepHUDCursorHide.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDGainTacticalPoint.h"
#include "timelines/StepHUDGridRefreshPosition.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceHide.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceShow.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"
#include "timelines/StepHUDINodeDestroyableHealthReveal.h"
#include "timelines/StepHUDINodeDestroyableHealthSet.h"
#include "timelines/StepHUDINodeDestroyableHealthSetRegeneratePercent.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeDestroyableHealthUnreveal.h"
#include "timelines/StepHUDINodeDestroyableReanimateHide.h"
#include "timelines/StepHUDINodeDestroyableReanimateShow.h"
#include "timelines/StepHUDINodeUnAimTarget.h"
#include "timelines/StepHudContainerHide.h"
#include "timelines/StepHudContainerShow.h"
#include "ui/hud/HUDAimTarget.h"
#include "ui/hud/HUDCover.h"
#include "ui/hud/HUDCursor.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDFOVDistance.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDReanimate.h"
#include "ui/hud/HUDTacticalPointGain.h"
#include "ui/hud/IHUDGrid.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <functional>

namespace TimelineTests {
namespace {

namespace UI = Cindral::Dungeon::UI;
namespace Entities = Cindral::Dungeon::Entities;
namespace Steps = Cindral::Dungeon::Timelines;
using Cindral::Dungeon::Blackbox::Steps::Step;
using Cindral::Dungeon::Grids::GridConfigSquare;
using Cindral::Dungeon::Grids::GridNode;

// A grid element of the world HUD that only notes the cells it is asked to refresh.
class RecordingGrid : public UI::HUDElement, public UI::IHUDGrid {
public:
    void Hide() override {}
    void RefreshPosition(const GridNode* node) override { refreshed.push_back(node); }
    std::vector<const GridNode*> refreshed;
};

// A step that only says whether it has played: appended after a step, it shows whether the
// lane went on in the same frame.
class Probe : public Step {
protected:
    void Start() override {}
    void End() override {}
};

class HudMarkStepsTest : public UnitStepsFixture {
protected:
    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        if (HasFatalFailure()) return;
        Brasswick::Engine::Time::SetTimeScale(EIGHTH_FRAMES);
        GameObject* root = app->Scenes().Instantiate("Camera/Engine3DRoot");
        ASSERT_NE(root, nullptr);
        Cindral::Dungeon::Battle::BattleManager::engine3D = root->GetComponent<Brasswick::Rendering::Engine3D>();
        layer = scene->CreateGameObject("HudBattle")->AddComponent<UI::UIHudContainer>();
        UI::UIManager::containerHudBattle = layer;

        GameObject* world = scene->CreateGameObject("HUD");
        worldHud = world->AddComponent<Entities::NodeHUDBattle>();
        cursors[0] = world->CreateChild("Cursor")->AddComponent<UI::HUDCursor>();
        cursors[1] = world->CreateChild("CursorSelection")->AddComponent<UI::HUDCursor>();
        grids[0] = world->CreateChild("GridA")->AddComponent<RecordingGrid>();
        grids[1] = world->CreateChild("GridB")->AddComponent<RecordingGrid>();
        ASSERT_NE(app->Scenes().Instantiate("HUD/Cover", world), nullptr);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*world);
        UI::HUDManager::HUDWorld(worldHud);
        cover = world->GetComponentInChildren<UI::HUDCover>(true);
        ASSERT_NE(cover, nullptr);

        unitObject = Spawn("Tests/UnitHud/Unit", "Warrior", glm::vec3(2.0f, 0.0f, 3.0f));
        ASSERT_NE(unitObject, nullptr);
        unit = unitObject->GetComponent<Entities::INodeDestroyable>();
        hud = NodeOf(unitObject)->GetHud();
        ASSERT_TRUE(unit && hud);
        bar = Mark<UI::HUDEntityLife>();
        ASSERT_NE(bar, nullptr) << "the unit's interface HUD holds its life bar";
        log.emplace();
    }

    void TearDown() override
    {
        Cindral::Dungeon::Exploration::DungeonManager::players.clear();
        UI::HUDManager::HUDWorld(nullptr);
        Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
        UI::UIManager::containerHudBattle.Reset();
        UnitStepsFixture::TearDown();
    }

    // Puts the unit on an enemy side, whose units show their bar only once scanned.
    void MakeEnemy()
    {
        auto faction = std::make_shared<Entities::Faction>();
        faction->type = Entities::Faction::TYPE::VEXIL;
        auto player = std::make_shared<Entities::Player>();
        player->faction = faction;
        auto data = std::make_shared<Entities::NodePlayerData>();
        data->player = player;
        auto* side = scene->CreateGameObject("SideVexil")->AddComponent<Entities::NodePlayer>();
        side->Data(data);
        Cindral::Dungeon::Exploration::DungeonManager::players = {side};
        unitObject->GetComponent<Entities::NodeControllable>()->SetPlayer(player);
    }

    template <class T>
    T* Mark() const
    {
        const std::vector<T*> found = hud->GetHuds<T>();
        return found.empty() ? nullptr : found.front();
    }
    static bool Shown(const Brasswick::Engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }
    static std::string Text(const Brasswick::Engine::Label* label) { return label ? label->Text() : "(no label)"; }

    // Plays the step with a probe behind it on one lane; the frame the step was done in (0: not
    // within the limit), and whether the probe played in that same frame.
    std::pair<int, bool> Play(std::shared_ptr<IStep> step, int limit = 40)
    {
        auto probe = std::make_shared<Probe>();
        Append(step);
        Append(probe);
        const int frame = FramesUntilDone(*step, limit);
        return {frame, probe->IsCompleted()};
    }

    UI::UIHudContainer* layer = nullptr;
    Entities::NodeHUDBattle* worldHud = nullptr;
    UI::HUDCursor* cursors[2] = {};
    RecordingGrid* grids[2] = {};
    UI::HUDCover* cover = nullptr;
    GameObject* unitObject = nullptr;
    Entities::INodeDestroyable* unit = nullptr;
    Entities::NodeHUD* hud = nullptr;
    UI::HUDEntityLife* bar = nullptr;
};

// What is tested: every one-call step makes its call on its mark when it plays.
// Actions: per row, set the marks up, play the step with a probe behind it.
// Expected: the row's state on the mark; the step done in frame 1 and the lane going on in that
//   frame; no error.
TEST_F(HudMarkStepsTest, EachOneCallStepActsOnItsMarkInItsFirstFrame)
{
    Entities::INode* node = NodeOf(unitObject);
    auto* skillable = dynamic_cast<Entities::INodeSkillable*>(unit);
    const glm::vec3 source(2.0f, 1.0f, 3.0f);
    const glm::vec3 destination(2.0f, 1.0f, 6.5f);
    const glm::vec3 cell(5.5f, 0.0f, 5.5f);
    const Brasswick::Engine::Color colour{0.3f, 0.9f, 0.8f, 1.0f};
    // The test unit has no life record: the refresh leaves the bar's values as they were.
    ASSERT_EQ(unit->GetLife(), nullptr);

    struct Row {
        const char* what;
        std::function<void()> before;
        std::function<std::shared_ptr<IStep>()> make;
        std::function<void()> check;
    };
    const std::vector<Row> rows = {
        {"life bar hide", [&] { bar->Show(); },
         [&] { return std::make_shared<Steps::StepHUDINodeDestroyableHealthHide>(unit); },
         [&] { EXPECT_FALSE(Shown(bar)); }},
        {"life bar refresh of a unit without life: the bar as it was",
         [&] {
             bar->Reveal();
             bar->SetHealth(4, 9, false);
         },
         [&] { return std::make_shared<Steps::StepHUDINodeDestroyableHealthRefresh>(unit); },
         [&] { EXPECT_EQ(Text(bar->HealthText()), "4"); }},
        {"life bar unreveal", nullptr, [&] { return std::make_shared<Steps::StepHUDINodeDestroyableHealthUnreveal>(unit); },
         [&] { EXPECT_FALSE(bar->isRevealed); }},
        {"life bar reveal", nullptr, [&] { return std::make_shared<Steps::StepHUDINodeDestroyableHealthReveal>(unit); },
         [&] { EXPECT_TRUE(bar->isRevealed); }},
        {"life bar regenerating", nullptr,
         [&] { return std::make_shared<Steps::StepHUDINodeDestroyableHealthSetStateRegenerate>(unit); },
         [&] { EXPECT_TRUE(bar->ContainerRegenerate()->ActiveSelf()); }},
        {"life bar regeneration 1 of 4", nullptr,
         [&] { return std::make_shared<Steps::StepHUDINodeDestroyableHealthSetRegeneratePercent>(unit, 1, 4); },
         [&] { EXPECT_EQ(Text(bar->RegenerateText()), "1"); }},
        {"life bar back to normal", nullptr,
         [&] { return std::make_shared<Steps::StepHUDINodeDestroyableHealthSetStateNormal>(unit); },
         [&] { EXPECT_FALSE(bar->ContainerRegenerate()->ActiveSelf()); }},
        {"distance out of view", nullptr,
         [&] {
             return std::make_shared<Steps::StepHUDINodeDestroyableFOVDistanceShow>(unit, 2.94f, false,
                                                                                   std::vector<Cindral::Dungeon::Data::ISkill*>{});
         },
         [&] {
             auto* far = Mark<UI::HUDFOVDistance>();
             ASSERT_NE(far, nullptr);
             EXPECT_TRUE(Shown(far));
             EXPECT_EQ(Text(far->DistanceText()), "2.9 m");
             EXPECT_TRUE(far->FovNot()->ActiveSelf());
         }},
        {"distance hide", nullptr, [&] { return std::make_shared<Steps::StepHUDINodeDestroyableFOVDistanceHide>(unit); },
         [&] { EXPECT_FALSE(Shown(Mark<UI::HUDFOVDistance>())); }},
        {"aim line from the target back, one point per whole unit of distance, raised", nullptr,
         [&] { return std::make_shared<Steps::StepHUDINodeAimTarget>(node, source, destination, 0.5f, std::string()); },
         [&] {
             auto* aim = Mark<UI::HUDAimTarget>();
             ASSERT_TRUE(aim && aim->GetLine());
             const Brasswick::Engine::LineRenderer& line = *aim->GetLine();
             EXPECT_EQ(line.GetGameObject()->Name(), "AimLine");
             EXPECT_TRUE(line.GetGameObject()->ActiveSelf());
             ASSERT_EQ(line.Positions().size(), 6u) << "3.5 units round to 4: the target, four points, the start again";
             EXPECT_FLOAT_EQ(line.Positions().front().y, 1.5f);
             EXPECT_FLOAT_EQ(line.Positions().front().z, 6.5f);
             EXPECT_FLOAT_EQ(line.Positions().back().z, 3.0f);
         }},
        {"un-aim", nullptr, [&] { return std::make_shared<Steps::StepHUDINodeUnAimTarget>(node); },
         [&] { EXPECT_EQ(Mark<UI::HUDAimTarget>()->GetLine(), nullptr) << "the line is destroyed"; }},
        {"revive countdown 2", nullptr, [&] { return std::make_shared<Steps::StepHUDINodeDestroyableReanimateShow>(unit, 2); },
         [&] {
             auto* countdown = Mark<UI::HUDReanimate>();
             ASSERT_NE(countdown, nullptr);
             EXPECT_TRUE(Shown(countdown));
             EXPECT_EQ(Text(countdown->Text()), "2");
         }},
        {"revive countdown hide", nullptr, [&] { return std::make_shared<Steps::StepHUDINodeDestroyableReanimateHide>(unit); },
         [&] { EXPECT_FALSE(Shown(Mark<UI::HUDReanimate>())); }},
        {"point gain 3", nullptr, [&] { return std::make_shared<Steps::StepHUDGainTacticalPoint>(skillable, 3); },
         [&] {
             auto* gain = Mark<UI::HUDTacticalPointGain>();
             ASSERT_NE(gain, nullptr);
             EXPECT_TRUE(Shown(gain));
             EXPECT_EQ(Text(gain->Text()), "+ 3");
         }},
        {"cursor 0 without a look-at point faces its position: no pointer", nullptr,
         [&] {
             return std::make_shared<Steps::StepHUDCursorShow>(nullptr, std::nullopt, true, false, cell, glm::vec3(0.0f),
                                                               1.0f, colour);
         },
         [&] {
             ASSERT_TRUE(cursors[0]->GetMark());
             EXPECT_TRUE(cursors[0]->GetMark()->GetGameObject()->ActiveSelf());
             EXPECT_EQ(cursors[0]->GetMark()->Positions().size(), 13u) << "the ring alone";
         }},
        {"cursor 1 shows and leaves cursor 0 as it was",
         [&] { cursors[0]->Hide(); },
         [&] {
             auto step = std::make_shared<Steps::StepHUDCursorShow>(nullptr, cell + glm::vec3(2.0f, 0.0f, 0.0f), false, false,
                                                                    cell, glm::vec3(0.0f, 1.0f, 0.0f), 1.0f, colour);
             step->SetIndex(1);
             return step;
         },
         [&] {
             ASSERT_TRUE(cursors[1]->GetMark());
             EXPECT_TRUE(cursors[1]->GetMark()->GetGameObject()->ActiveSelf());
             EXPECT_EQ(cursors[1]->GetMark()->Positions().size(), 14u) << "the ring and its pointer";
             EXPECT_FALSE(cursors[0]->GetMark()->GetGameObject()->ActiveSelf());
         }},
        {"cursor 1 hide leaves cursor 0 as it was", [&] { cursors[0]->Show(nullptr, false, false, cell, {}, cell, 1, colour); },
         [&] { return std::make_shared<Steps::StepHUDCursorHide>(1); },
         [&] {
             EXPECT_FALSE(cursors[1]->GetMark()->GetGameObject()->ActiveSelf());
             EXPECT_TRUE(cursors[0]->GetMark()->GetGameObject()->ActiveSelf());
         }},
        {"cover on the top and right sides", nullptr,
         [&] {
             return std::make_shared<Steps::StepHUDCoverShow>(
                 cell, Steps::StepHUDCoverShow::Directions{&GridConfigSquare::top, &GridConfigSquare::right,
                                                           &GridConfigSquare::topLeft});
         },
         [&] {
             EXPECT_TRUE(Shown(cover));
             EXPECT_EQ(cover->GetGameObject()->GetTransform().Position(), cell);
             EXPECT_TRUE(cover->Icon(UI::HUDCover::TOP)->ActiveSelf());
             EXPECT_TRUE(cover->Icon(UI::HUDCover::RIGHT)->ActiveSelf());
             EXPECT_FALSE(cover->Icon(UI::HUDCover::LEFT)->ActiveSelf());
             EXPECT_FALSE(cover->Icon(UI::HUDCover::BOTTOM)->ActiveSelf());
         }},
        {"cover hide", nullptr, [&] { return std::make_shared<Steps::StepHUDCoverHide>(); }, [&] { EXPECT_FALSE(Shown(cover)); }},
        {"the refresh reaches every grid of the world HUD", nullptr,
         [&] { return std::make_shared<Steps::StepHUDGridRefreshPosition>(reinterpret_cast<GridNode*>(this)); },
         [&] {
             for (RecordingGrid* grid : grids) {
                 ASSERT_EQ(grid->refreshed.size(), 1u);
                 EXPECT_EQ(grid->refreshed.front(), reinterpret_cast<const GridNode*>(this));
             }
         }},
        {"HUD layer hide", nullptr, [&] { return std::make_shared<Steps::StepHudContainerHide>(layer->GetGameObject()); },
         [&] { EXPECT_FALSE(layer->GetGameObject()->ActiveSelf()); }},
        {"HUD layer show", nullptr, [&] { return std::make_shared<Steps::StepHudContainerShow>(layer->GetGameObject()); },
         [&] { EXPECT_TRUE(layer->GetGameObject()->ActiveSelf()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.before) row.before();
        const auto [frame, laneWentOn] = Play(row.make());
        EXPECT_EQ(frame, 1);
        EXPECT_TRUE(laneWentOn);
        row.check();
    }
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// What is tested: the health set on a revealed and on an unrevealed bar.
// Actions: set 3 of 10 with armours 2 and 1 (maxima 9 and 8) on the revealed bar; then
//   unreveal and set 5 of 10 with armours 4 and 0.
// Expected: revealed: the gauge at 30 % once its tween has run, the text "3", armours "2" and
//   "1"; unrevealed: the text and gauge stay, only the stored armours change.
TEST_F(HudMarkStepsTest, HealthSetWritesTheBarOnlyWhileRevealed)
{
    bar->Reveal();
    EXPECT_EQ(Play(std::make_shared<Steps::StepHUDINodeDestroyableHealthSet>(unit, 3, 10, 2, 9, 1, 8)).first, 1);
    Tick(4);
    EXPECT_NEAR(bar->HealthGauge()->FillAmount(), 0.3f, 1e-5f);
    EXPECT_EQ(Text(bar->HealthText()), "3");
    EXPECT_EQ(Text(bar->ArmorPhysicalText()), "2");
    EXPECT_EQ(Text(bar->ArmorEnergyText()), "1");

    bar->Unreveal();
    EXPECT_EQ(Play(std::make_shared<Steps::StepHUDINodeDestroyableHealthSet>(unit, 5, 10, 4, 9, 0, 8)).first, 1);
    Tick(4);
    EXPECT_NEAR(bar->HealthGauge()->FillAmount(), 0.3f, 1e-5f);
    EXPECT_EQ(Text(bar->HealthText()), "3");
    EXPECT_EQ(bar->currentArmorPhysical, 4);
    EXPECT_EQ(bar->currentArmorEnergy, 0);
    EXPECT_EQ(Text(bar->ArmorPhysicalText()), "2");
}

// What is tested: the timed life bar for each time, for an unscanned unit, and made instant.
// Actions: per row, hide the bar, set the unit's scan, play the step frame by frame.
// Expected: the row's frame of completion; shown in frame 1 when scanned; hidden at the end only
//   for a time above 0; an unscanned unit's bar never shown.
TEST_F(HudMarkStepsTest, TheTimedLifeBarHoldsTheLaneForItsTime)
{
    const struct {
        const char* what;
        float time;
        bool scanned;
        int doneFrame;
        bool shownAtEnd;
    } rows[] = {
        {"1.5 s: done in the first frame past 1.5 s (frame 13), hidden then", 1.5f, true, 13, false},
        {"0: shown and kept, done in frame 1", 0.0f, true, 1, true},
        {"-1: shown and kept, done in frame 1", -1.0f, true, 1, true},
        {"unscanned: nothing shown, done in frame 1", 1.5f, false, 1, false},
    };
    MakeEnemy();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        bar->Hide();
        unit->SetHasBeenInMainLumivell(row.scanned);
        auto step = std::make_shared<Steps::StepHUDINodeDestroyableHealthShow>(unit, row.time);
        Append(step);
        Tick();
        EXPECT_EQ(Shown(bar), row.scanned) << "frame 1";
        int frame = 1;
        while (!step->IsCompleted() && frame < 40) {
            if (frame == 12) EXPECT_TRUE(Shown(bar)) << "still shown at exactly 1.5 s";
            Tick();
            ++frame;
        }
        EXPECT_EQ(frame, row.doneFrame);
        EXPECT_EQ(Shown(bar), row.shownAtEnd);
    }
}

// What is tested: a timed life bar made instant.
// Actions: play an instant 1.5 s bar; show the bar again at 1 s; count on past 1.5 s.
// Expected: the step done in frame 1 with the bar shown; the bar hidden by 1.5 s later even
//   though it was shown again.
TEST_F(HudMarkStepsTest, AnInstantTimedLifeBarHidesItselfLaterEvenWhenShownAgain)
{
    unit->SetHasBeenInMainLumivell(true);
    bar->Hide();
    auto step = std::make_shared<Steps::StepHUDINodeDestroyableHealthShow>(unit, 1.5f);
    step->SetInstant();
    Append(step);
    Tick();
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_TRUE(Shown(bar));
    Tick(7);
    bar->Show();
    Tick(6);
    EXPECT_FALSE(Shown(bar)) << "1.75 s after the step";
}

// What is tested: a step whose mark or unit is missing when it plays.
// Actions: per row, play the step.
// Expected: nothing called, one error naming the step and what is missing, the step done in
//   frame 2 and the lane going on, also for a unit with no node HUD at all; the un-aim of a
//   unit without aim line and the HUD layer step
//   of a screen without that layer stay silent, done in frame 1.
TEST_F(HudMarkStepsTest, AMissingMarkIsOneErrorAndTheLaneGoesOnNextFrame)
{
    GameObject* bare = Spawn("Tests/UnitHud/UnitWithoutBuffList", "Bare");
    ASSERT_NE(bare, nullptr);
    auto* bareUnit = bare->GetComponent<Entities::INodeDestroyable>();
    GameObject* hudless = Spawn("Tests/UnitState/Bare", "Hudless");
    ASSERT_NE(hudless, nullptr);
    auto* hudlessUnit = hudless->GetComponent<Entities::INodeDestroyable>();
    GameObject* gone = Spawn("Tests/UnitHud/Unit", "Gone");
    ASSERT_NE(gone, nullptr);
    auto* goneUnit = gone->GetComponent<Entities::INodeDestroyable>();
    auto goneStep = std::make_shared<Steps::StepHUDINodeDestroyableReanimateShow>(goneUnit, 1);
    auto goneBar = std::make_shared<Steps::StepHUDINodeDestroyableHealthSet>(goneUnit, 1, 2, 0, 0, 0, 0);
    GameObject* layerObject = scene->CreateGameObject("GoneLayer");
    layerObject->AddComponent<UI::UIHudContainer>();
    auto goneLayer = std::make_shared<Steps::StepHudContainerShow>(layerObject);
    GameObject::Destroy(gone);
    GameObject::Destroy(layerObject);
    Tick();
    log.emplace();

    const struct {
        const char* what;
        std::shared_ptr<IStep> step;
        std::vector<std::string> error;
        int frame;
    } rows[] = {
        {"countdown on a unit without one", std::make_shared<Steps::StepHUDINodeDestroyableReanimateShow>(bareUnit, 2),
         {"StepHUDINodeDestroyableReanimateShow", "HUDReanimate", "Bare"}, 2},
        {"point gain on a unit without one",
         std::make_shared<Steps::StepHUDGainTacticalPoint>(dynamic_cast<Entities::INodeSkillable*>(bareUnit), 2),
         {"StepHUDGainTacticalPoint", "HUDTacticalPointGain", "Bare"}, 2},
        {"aim line on a unit without one",
         std::make_shared<Steps::StepHUDINodeAimTarget>(NodeOf(bare), glm::vec3(0.0f), glm::vec3(1.0f), 0.0f, std::string()),
         {"StepHUDINodeAimTarget", "HUDAimTarget", "Bare"}, 2},
        {"life bar on a unit without one", std::make_shared<Steps::StepHUDINodeDestroyableHealthReveal>(bareUnit),
         {"StepHUDINodeDestroyableHealthReveal", "life bar", "Bare"}, 2},
        {"life bar on a unit with no node HUD", std::make_shared<Steps::StepHUDINodeDestroyableHealthReveal>(hudlessUnit),
         {"StepHUDINodeDestroyableHealthReveal", "Hudless"}, 2},
        {"distance mark on a unit with no node HUD", std::make_shared<Steps::StepHUDINodeDestroyableFOVDistanceHide>(hudlessUnit),
         {"StepHUDINodeDestroyableFOVDistanceHide", "node HUD", "Hudless"}, 2},
        {"countdown on a unit gone since it was queued", goneStep, {"StepHUDINodeDestroyableReanimateShow", "Gone"}, 2},
        {"health set on a unit gone since it was queued", goneBar, {"StepHUDINodeDestroyableHealthSet", "Gone"}, 2},
        {"cursor 2 of a world HUD with two", std::make_shared<Steps::StepHUDCursorHide>(2),
         {"StepHUDCursorHide", "cursor 2"}, 2},
        {"HUD layer gone since it was queued", goneLayer, {"StepHudContainerShow", "GoneLayer"}, 2},
        {"HUD layer of a screen without one (silent)", std::make_shared<Steps::StepHudContainerShow>(nullptr), {}, 1},
        {"un-aim on a unit without aim line (silent)", std::make_shared<Steps::StepHUDINodeUnAimTarget>(NodeOf(bare)), {}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const int before = log->Count(LogType::Error);
        const auto [frame, laneWentOn] = Play(row.step);
        EXPECT_EQ(frame, row.frame);
        EXPECT_TRUE(laneWentOn);
        EXPECT_EQ(log->Count(LogType::Error) - before, row.error.empty() ? 0 : 1);
        if (!row.error.empty()) EXPECT_EQ(log->Count(LogType::Error, row.error), 1);
    }
}

// What is tested: a mark template that leaves out a part it needs.
// Actions: per row, make the broken template.
// Expected: no object, and a load error naming the file and the field.
TEST_F(HudMarkStepsTest, AMarkTemplateWithoutAPartIsALoadErrorNamingFileAndField)
{
    ExpectBrokenTemplatesFail(*app, {
        {"Tests/UnitHud/GainWithoutText", "txtGain"},
        {"Tests/UnitHud/CountdownOnNoLabel", "txtCountdown"},
        {"Tests/UnitHud/CoverWithoutRight", "imgRight"},
        {"Tests/UnitHud/DistanceWithoutSkills", "skill1"},
        {"Tests/UnitHud/DistanceWithTwoSlots", "skill3"},
        {"Tests/UnitHud/DistanceWithBareSlot", "skill2"},
        {"Tests/UnitHud/DistanceWithoutFovNot", "fovNot"}
    });
}

} // namespace
} // namespace TimelineTests
