// The objectives list, the objective title and the victory banner of the mission interface
// "DungeonUITablet", over the turn-order bar's stage, with objectives whose start and state
// the tests set.

#include "ui/battle/TurnOrderFixture.h"

#include "hub/MissionData.h"
#include "hub/ObjectiveBattle.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/battle/UIObjective.h"
#include "ui/battle/UIObjectiveStart.h"
#include "ui/battle/UIObjectives.h"
#include "ui/mission/UIBattleVictory.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ObjectivesListTests {
namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIBattleVictory;
using Cindral::Dungeon::UI::UIManager;
using Cindral::Dungeon::UI::UIObjective;
using Cindral::Dungeon::UI::UIObjectives;
using Cindral::Dungeon::UI::UIObjectiveStart;
using Names = std::vector<std::string>;
using STATE = Cindral::Dungeon::Exploration::Objective::STATE;

// A battle objective whose name, start and state the test sets.
class SetObjective : public Cindral::Hub::ObjectiveBattle {
public:
    SetObjective(std::string name, bool started, STATE state = STATE::IN_PROGRESS)
        : name(std::move(name)), started(started), state(state)
    {
    }
    std::string GetName() override { return name; }
    bool IsStarted() override { return started; }
    STATE GetState() override { return state; }

    std::string name;
    bool started;
    STATE state;
};

class ObjectivesListTest : public TurnOrderTests::TurnOrderFixture {
protected:
    void SetUp() override
    {
        TurnOrderFixture::SetUp();
        if (HasFatalFailure()) return;
        objectives = UIManager::GetUI<UIObjectives>();
        title = UIManager::GetUI<UIObjectiveStart>();
        ASSERT_TRUE(objectives && title);
        for (Engine::GameObject* at = objectives->GetGameObject()->Parent(); at; at = at->Parent()) at->SetActive(true);
        for (Engine::GameObject* at = title->GetGameObject()->Parent(); at; at = at->Parent()) at->SetActive(true);
    }
    // The rows shown: "<name>" with "+" when their success mark shows.
    static Names Shown(const std::vector<UIObjective*>& rows)
    {
        Names shown;
        for (UIObjective* row : rows) {
            if (!row->GetGameObject()->ActiveSelf()) continue;
            const Engine::GameObject* mark = row->SuccessMark();
            shown.push_back(std::string(row->TextLabel()->Text()) + (mark && mark->ActiveSelf() ? " +" : ""));
        }
        return shown;
    }

    UIObjectives* objectives = nullptr;
    UIObjectiveStart* title = nullptr;
};

// What is tested: which rows the lists show and how they write their names.
// Actions: battle objectives A, B, C with A and B started, refreshed; mission objectives with one
// not started and one reached, refreshed; a typewriter put on a row's label and the row refreshed
// twice; a null objective among the given ones.
// Expected: only B of the battle list; the unstarted mission row hidden, the reached one with its
// mark; the plain rows written at once, the typewriter row emptied and typed again at each
// refresh; the null one gets no row and a warning.
TEST_F(ObjectivesListTest, TheListsShowTheStartedObjectivesAndTheirMarks)
{
    const auto a = std::make_shared<SetObjective>("A", true, STATE::SUCCESS);
    const auto b = std::make_shared<SetObjective>("B", true);
    const auto c = std::make_shared<SetObjective>("C", false);
    objectives->ShowBattleObjectives({a, b, c});
    EXPECT_TRUE(Shown(objectives->BattleRows()).empty()) << "hidden until refreshed";
    objectives->RefreshBattleObjectives();
    EXPECT_EQ(Shown(objectives->BattleRows()), (Names{"B"}));

    const auto reached = std::make_shared<SetObjective>("Reach the exit", true, STATE::SUCCESS);
    const auto later = std::make_shared<SetObjective>("Take the relic", false);
    const auto failed = std::make_shared<SetObjective>("Keep everyone alive", true, STATE::FAIL);
    {
        LogCapture log;
        objectives->ShowMissionObjectives({reached, nullptr, later, failed});
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"null"}), 1);
    }
    ASSERT_EQ(objectives->MissionRows().size(), 3u);
    objectives->RefreshMissionObjectives();
    EXPECT_EQ(Shown(objectives->MissionRows()), (Names{"Reach the exit +", "Keep everyone alive"}));

    UIObjective& row = *objectives->MissionRows()[2];
    auto* typewriter = row.TextLabel()->GetGameObject()->AddComponent<Cindral::Dungeon::UI::UIStarholdProgressiveTextMeshPro>();
    app->Tick();
    row.Refresh(std::nullopt);
    EXPECT_NE(row.TextLabel()->Text(), "Keep everyone alive") << "typed, not written at once";
    Seconds(3.0f);
    EXPECT_EQ(row.TextLabel()->Text(), "Keep everyone alive");
    row.Refresh(std::nullopt);
    EXPECT_NE(row.TextLabel()->Text(), "Keep everyone alive") << "typed again";
    Seconds(3.0f);
    EXPECT_EQ(row.TextLabel()->Text(), "Keep everyone alive");
    Engine::GameObject::Destroy(typewriter);
}

// What is tested: the report's use of a row.
// Actions: a row refreshed with each mission state.
// Expected: SUCCESS shows the mark; FAILED and PENDING hide it.
TEST_F(ObjectivesListTest, TheReportsRowMarksOnlyASuccessfulMission)
{
    using MISSION_STATE = Cindral::Hub::MissionData::MISSION_STATE;
    objectives->ShowMissionObjectives({std::make_shared<SetObjective>("Reach the exit", true)});
    UIObjective& row = *objectives->MissionRows().front();
    const struct {
        MISSION_STATE state;
        bool mark;
    } rows[] = {{MISSION_STATE::SUCCESS, true}, {MISSION_STATE::FAILED, false}, {MISSION_STATE::PENDING, false},
                {MISSION_STATE::SUCCESS, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.state));
        row.Refresh(r.state);
        ASSERT_NE(row.SuccessMark(), nullptr);
        EXPECT_EQ(row.SuccessMark()->ActiveSelf(), r.mark);
    }
}

// What is tested: the objective title over its duration.
// Actions: the title displayed for 2 s; read at once and at 1, 1.5, 2.1 and 2.3 s.
// Expected: the title sound; the banner from y 0 to 300 in 1 s and its background to 0.5; the
// name in at 1 s, the lines full at 1.5 s; fading after 2 s, unseen at 2.25 s but still active.
TEST_F(ObjectivesListTest, TheTitleRisesShowsItsNameAndFadesButStaysActive)
{
    TakeSounds();
    title->Display("Hold out", 2.0f);
    EXPECT_EQ(TakeSounds(), (Names{UIObjectiveStart::kSoundTitle}));
    const auto y = [&] { return title->Container()->GetComponent<Engine::RectTransform>()->AnchoredPosition().y; };
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_EQ(title->NameLabel()->Text(), "Hold out");
    EXPECT_FLOAT_EQ(title->NameLabel()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(title->LineTop()->GetGameObject()->GetTransform().LocalScale().x, 0.0f);
    Seconds(1.0f);
    EXPECT_NEAR(y(), 300.0f, 0.5f);
    EXPECT_NEAR(title->Background()->Alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(title->NameLabel()->Alpha(), 1.0f, 1e-3f);
    EXPECT_LT(title->LineTop()->GetGameObject()->GetTransform().LocalScale().x, 1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(title->LineTop()->GetGameObject()->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(title->LineBottom()->GetGameObject()->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(title->Group()->Alpha(), 1.0f);
    Seconds(0.6f);
    EXPECT_LT(title->Group()->Alpha(), 1.0f);
    EXPECT_GT(title->Group()->Alpha(), 0.0f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(title->Group()->Alpha(), 0.0f);
    EXPECT_TRUE(title->IsShown()) << "active, unseen, until hidden";
    title->Hide();
    EXPECT_FALSE(title->IsShown());
}

// What is tested: the victory banner's title.
// Actions: the banner shown with a term, then hidden.
// Expected: the term's text as the title; hidden after.
TEST_F(ObjectivesListTest, TheVictoryBannerShowsItsTitle)
{
    auto* victory = UIManager::GetUI<UIBattleVictory>();
    ASSERT_NE(victory, nullptr);
    victory->Show("UI/BannerVictoryEscape");
    EXPECT_TRUE(victory->GetGameObject()->ActiveSelf());
    ASSERT_NE(victory->Title(), nullptr);
    EXPECT_EQ(victory->Title()->Text(), Engine::LocalizationManager::Translate("UI/BannerVictoryEscape"));
    victory->Hide();
    EXPECT_FALSE(victory->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace ObjectivesListTests
