// The flat mission list and its row buttons: which missions get a row, where the rows start and
// slide to, the scan button's row, the click that selects one row and resets the others, the
// looks of a row and of the deploy button, the hub lock, and the shared click event released
// when the list goes away.

#include "hub/MissionSelectFixture.h"

#include "hub/UIStarholdMissionButton.h"
#include "hub/UIStarholdMissionDeployButton.h"
#include "hub/UIStarholdMissionList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"

namespace HubTests {
namespace {

using Cindral::Hub::UIStarholdMissionButton;
using Cindral::Hub::UIStarholdMissionDeployButton;
using Cindral::Hub::UIStarholdMissionList;

// Also what Look reports for a button without a label, so such a button compares as if its label
// were at rest.
constexpr Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color kDark{6.0f / 255.0f, 34.0f / 255.0f, 28.0f / 255.0f, 1.0f};
// Same red, green and blue as kDark; a pressed row differs from a hovered one by its label's alpha
// alone, since the background stays highlighted in both.
constexpr Engine::Color kDarkPressed{6.0f / 255.0f, 34.0f / 255.0f, 28.0f / 255.0f, 0.25f};

// Makes one list for each test. The constructor cannot use a fatal assertion, so a failed build
// leaves `list` null, and the tests that use it check it first.
class MissionListTest : public MissionSelectTest {
protected:
    MissionListTest()
    {
        // Five missions, two of them with a prerequisite.
        missions->missions = content.Named<Cindral::Hub::MissionConfig>("MissionConfig_Scouting");
        // Made after the scouting config is in place, so whatever the list reads while it is set
        // up already comes from those five missions.
        Engine::GameObject* made = Make("UI/Hub/MissionList");
        list = made ? made->GetComponent<UIStarholdMissionList>() : nullptr;
        EXPECT_NE(list, nullptr);
    }
    // The order counts: tests take index i as the i-th row and the last entry as the scan button.
    // Fetch it again after a Populate, because the earlier pointers belong to replaced rows.
    std::vector<Engine::GameObject*> Rows() const { return Live(list->Container()); }
    static glm::vec2 At(Engine::GameObject* row) { return row->GetComponent<Engine::RectTransform>()->AnchoredPosition(); }
    // Null for the scan button, which is how the tests tell it from a mission row.
    static UIStarholdMissionButton* Entry(Engine::GameObject* row) { return row->GetComponent<UIStarholdMissionButton>(); }
    // Background sprite and label colour of a row.
    static std::pair<std::string, Engine::Color> Look(UIStarholdMissionDeployButton* button)
    {
        Engine::Label* label = button->LabelPart();
        return {button->Background()->SpriteName(), label ? label->GetColor() : kWhite};
    }

    // Borrowed from its game object; not to be used after that object is destroyed.
    UIStarholdMissionList* list = nullptr;
    Engine::PointerEventData data;
};

TEST_F(MissionListTest, MissionsWithoutPrerequisitesGetARowAndTheScanButtonTheNextOne)
{
    ASSERT_NE(list, nullptr);
    list->Populate();
    const auto rows = Rows();
    Texts listed;
    // The expected names are worked out from the config by the same rule the list follows, then
    // pinned by name below. Changed content therefore fails at the names, before any row is looked
    // at.
    for (const auto& mission : missions->missions->GetAllAvailableMissions()) {
        if (mission->requiredMissions.empty()) listed.push_back(mission->name);
    }
    ASSERT_EQ(listed, (Texts{"Mission_Sethnar_01", "Mission_Tirzhel_Vigil", "Mission_Sethnar_02"}));
    ASSERT_EQ(rows.size(), listed.size() + 1) << "one row per mission without prerequisite, then the scan button";
    for (std::size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Entry(rows[i]), nullptr);
        EXPECT_EQ(Entry(rows[i])->GetMission()->name, listed[i]);
        EXPECT_FALSE(Entry(rows[i])->GetMission()->requiredMissions.size());
        // No frame has run yet, so these are the starting places: row 2 stands at (-400, -120),
        // and the scan button, as index 3, at (-400, -180).
        EXPECT_EQ(At(rows[i]), glm::vec2(-400.0f, -60.0f * static_cast<float>(i)));
    }
    Engine::GameObject* scan = rows.back();
    EXPECT_EQ(Entry(scan), nullptr);
    EXPECT_EQ(At(scan), glm::vec2(-400.0f, -60.0f * static_cast<float>(listed.size())));
    EXPECT_EQ(Entry(rows[0])->LabelPart()->Text(), "Embers of Sethnar");

    // The rows slide at 1000 units a second, eased out: row 0 covers 400 units in 0.4 s and is
    // past the linear half-way point at 0.2 s.
    TickSeconds(*app, 0.2f);
    // A linear slide would stand at -200 after 0.2 s of its 0.4 s. The extra 20 units make sure
    // the easing is really ahead of that and not just off by rounding.
    EXPECT_GT(At(rows[0]).x, -200.0f + 20.0f);
    EXPECT_LT(At(rows[0]).x, 0.0f);
    TickSeconds(*app, 0.3f);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // The rows come to rest in a staircase, each 40 units left of the one above. Lower rows
        // have less way to go: row 3 ends at -120, so it covers 280 units and is done before row
        // 0. At 0.5 s all four have arrived.
        EXPECT_NEAR(At(rows[i]).x, -40.0f * static_cast<float>(i), 0.01f);
        EXPECT_FLOAT_EQ(At(rows[i]).y, -60.0f * static_cast<float>(i)) << "only x moves";
    }

    // A second fill replaces the rows.
    list->Populate();
    // Rows that were added instead of replaced would give 8 here, not 4.
    EXPECT_EQ(Rows().size(), rows.size());
}

// Selecting goes through the shared click event: the row raises it, and the list's handler selects
// that row and resets the others.
TEST_F(MissionListTest, AClickSelectsOneRowAndResetsTheOthersExceptWhileTheHubIsLocked)
{
    ASSERT_NE(list, nullptr);
    list->Populate();
    TickFrames(*app, 1);
    const auto rows = Rows();
    ASSERT_GE(rows.size(), 3u);
    UIStarholdMissionButton* first = Entry(rows[0]);
    UIStarholdMissionButton* second = Entry(rows[1]);

    first->OnPointerClick(data);
    EXPECT_TRUE(first->IsSelected);
    // No pointer entered the row before, so the highlight comes from the selection alone.
    EXPECT_EQ(Look(first), std::make_pair(first->sprBGHighlighted, kDark));
    second->OnPointerClick(data);
    EXPECT_FALSE(first->IsSelected);
    EXPECT_EQ(Look(first), std::make_pair(first->sprBGNormal, kWhite));
    EXPECT_TRUE(second->IsSelected);

    UIStarhold::IsLocked(true);
    // The first row is at rest and unselected here, so a hover or click that got through the lock
    // would show in its look or its flag.
    first->OnPointerEnter(data);
    first->OnPointerClick(data);
    EXPECT_TRUE(second->IsSelected) << "a locked hub ignores the click";
    EXPECT_FALSE(first->IsSelected);
    EXPECT_EQ(Look(first), std::make_pair(first->sprBGNormal, kWhite)) << "nor the hover";
}

TEST_F(MissionListTest, ARowsLooksFollowThePointerButNotWhileSelected)
{
    ASSERT_NE(list, nullptr);
    list->Populate();
    TickFrames(*app, 1);
    UIStarholdMissionButton* row = Entry(Rows().front());
    ASSERT_NE(row, nullptr);
    using Step = void (UIStarholdMissionDeployButton::*)(Engine::PointerEventData&);
    // Pointers to the base class's handlers, so that the same five steps can run twice: on a free
    // row with the look given per step, then on a selected row with one fixed look.
    const struct {
        const char* what;
        Step step;
        bool highlighted;
        Engine::Color label;
    } steps[] = {
        {"enter", &UIStarholdMissionDeployButton::OnPointerEnter, true, kDark},
        {"down", &UIStarholdMissionDeployButton::OnPointerDown, true, kDarkPressed},
        {"up", &UIStarholdMissionDeployButton::OnPointerUp, false, kWhite},
        {"enter again", &UIStarholdMissionDeployButton::OnPointerEnter, true, kDark},
        {"exit", &UIStarholdMissionDeployButton::OnPointerExit, false, kWhite},
    };
    EXPECT_EQ(Look(row), std::make_pair(row->sprBGNormal, kWhite)) << "created";
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        (row->*s.step)(data);
        // An "up" drops the highlight even though no exit came before it. That is why the table
        // enters again: the exit needs a highlight to take away.
        EXPECT_EQ(Look(row), std::make_pair(s.highlighted ? row->sprBGHighlighted : row->sprBGNormal, s.label));
    }
    row->Select();
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string("selected, ") + s.what);
        (row->*s.step)(data);
        EXPECT_EQ(Look(row), std::make_pair(row->sprBGHighlighted, kDark));
    }
    // Unselecting restores the resting look by itself, without a pointer event.
    row->UnSelect();
    EXPECT_EQ(Look(row), std::make_pair(row->sprBGNormal, kWhite));
}

TEST_F(MissionListTest, TheDeployButtonHasTheRowsLooksWithoutTheClickEventAndMayLackALabel)
{
    int clicks = 0;
    // The listener holds a reference to the local counter, so it must not outlive this test. The
    // Clear at the end empties the whole event, the fixture list's own listener included.
    UIStarholdMissionButton::OnStarholdMissionButtonClick.Add([&clicks](UIStarholdMissionButton*) { ++clicks; });
    Engine::GameObject* made = Make("UI/Hub/MissionDeployButton");
    auto* deploy = made->GetComponent<UIStarholdMissionDeployButton>();
    ASSERT_NE(deploy, nullptr);
    deploy->OnPointerClick(data);
    EXPECT_EQ(Look(deploy), std::make_pair(deploy->sprBGHighlighted, kDark));
    EXPECT_EQ(clicks, 0);
    deploy->SetMission(Named("Mission_Sethnar_01"));
    EXPECT_EQ(deploy->LabelPart()->Text(), "Embers of Sethnar");

    // Without its label only the background changes.
    deploy->txtLabel.clear();
    // The click above left the background highlighted, so this exit has something to change even
    // with no label to recolour.
    deploy->OnPointerExit(data);
    EXPECT_EQ(deploy->Background()->SpriteName(), deploy->sprBGNormal);
    deploy->SetMission(Named("Mission_Sethnar_02"));
    EXPECT_EQ(deploy->GetMission(), Named("Mission_Sethnar_02"));
    UIStarholdMissionButton::OnStarholdMissionButtonClick.Clear();
}

// The click event is static and outlives any list, so a listener left behind would be called for a
// list that no longer exists.
TEST_F(MissionListTest, TheListListensOnlyWhileEnabledAndNeverAfterItIsDestroyed)
{
    ASSERT_NE(list, nullptr);
    list->Populate();
    TickFrames(*app, 1);
    UIStarholdMissionButton* row = Entry(Rows().front());
    const std::size_t before = UIStarholdMissionButton::OnStarholdMissionButtonClick.Count();
    // Exactly one: the fixture's list is the sole listener, which also means that no earlier test
    // left one behind.
    EXPECT_EQ(before, 1u);

    list->SetEnabled(false);
    EXPECT_EQ(UIStarholdMissionButton::OnStarholdMissionButtonClick.Count(), 0u);
    // A row does not select itself; with nobody listening, its click has no effect on IsSelected.
    row->OnPointerClick(data);
    EXPECT_FALSE(row->IsSelected) << "a disabled list selects nothing";
    list->SetEnabled(true);
    EXPECT_EQ(UIStarholdMissionButton::OnStarholdMissionButtonClick.Count(), 1u);

    Engine::GameObject::Destroy(list->GetGameObject());
    // The count is read after a frame, once the destroy has been carried out.
    TickFrames(*app, 1);
    EXPECT_EQ(UIStarholdMissionButton::OnStarholdMissionButtonClick.Count(), 0u);
}

} // namespace
} // namespace HubTests
