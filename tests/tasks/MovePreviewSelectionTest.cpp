#include "HeadlessTutorialReader.h"
#include "InputSlotNames.h"
#include "MovePreviewFixture.h"

#include "entities/StoryLibrary.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "support/ShippedScene.h"
#include "timelines/StepUITutorialPopup.h"
#include "ui/StoryDialog.h"
#include "ui/UITutoStoryManager.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputContextControlUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace MoveAimTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Brasswick::Input::InputManager;
using Popup = Cindral::Dungeon::Timelines::StepUITutorialPopup;

class MovePreviewSelectionTest : public MovePreviewFixture {
protected:
    void SetUp() override
    {
        MovePreviewFixture::SetUp();
        if (HasFatalFailure()) return;
        story = scene->CreateGameObject("StoryLibrary")->AddComponent<Entities::StoryLibrary>();
        story->LoadFields(Brasswick::Engine::FieldReader(ShippedComponentFields("Config", "StoryLibrary"), "Config.json"));
        ASSERT_NE(story->tutoBattleSelectMoveCognition, nullptr);
    }
    static Cindral::Saves::SaveDataStarholdStory::TutorialStatePtr& MoveCognitionState()
    {
        return Cindral::Saves::SaveManager::Get()->dataStarhold->story->tutoBattleSelectMoveCognition;
    }
    // The class names of the input slots 0 and 1.
    static std::vector<std::string> Slots() { return InputSlotNames(); }

    Entities::StoryLibrary* story = nullptr;
};

// The selection's view, in order.
// Actions: select (13, 5), a free cell three steps away; then select (10, 8).
// Expected: the hover's preview, then the selection's: the old selection's view hidden (validate
// view, label 1, cursor 1, gauge preview cleared, line), the cancel then the validate button,
// label 1 hidden for a free move, the gauge preview, cursor 1 and the line, the skill bar's melee
// marker hidden; a second selection replaces the first.
TEST_F(MovePreviewSelectionTest, TheSelectionHidesTheOldViewThenShowsItsButtonsPriceAndPath)
{
    auto aim = Aim();
    ClickCell(Cell(13, 5));
    ASSERT_EQ(aim->selectedNode, Cell(13, 5));
    EXPECT_TRUE(aim->hasMoveSelected);
    const std::vector<std::string> view = {"StepHUDMoveValidateHide", "StepHUDTacticalPointCost", "StepHUDCursor", "StepHUDLine",
                                           "StepUIBtnTouch", "StepUICognitionPointsPreview", "StepUISkillsAggro"};
    const std::vector<std::string> hover = {"StepHUDCursorShow", "StepHUDLineDraw", "StepHUDTacticalPointCostHide",
                                            "StepUICognitionPointsPreview"};
    std::vector<std::string> selection = {"StepHUDMoveValidateHide", "StepHUDTacticalPointCostHide", "StepHUDCursorHide",
                                          "StepUICognitionPointsPreview", "StepHUDLineHide", "StepUIBtnTouchCancelShow",
                                          "StepUIBtnTouchValidateShow", "StepHUDTacticalPointCostHide",
                                          "StepUICognitionPointsPreview", "StepHUDCursorShow", "StepHUDLineDraw",
                                          "StepUISkillsAggroMeleeHide"};
    std::vector<std::string> expected = hover;
    expected.insert(expected.end(), selection.begin(), selection.end());
    EXPECT_EQ(Kinds(view), expected);

    Forget();
    ClickCell(Cell(10, 8));
    ASSERT_EQ(aim->selectedNode, Cell(10, 8));
    const auto kinds = Kinds(view);
    ASSERT_GE(kinds.size(), selection.size());
    EXPECT_EQ(std::vector<std::string>(kinds.end() - static_cast<std::ptrdiff_t>(selection.size()) + 1, kinds.end()),
              std::vector<std::string>(selection.begin() + 1, selection.end()))
        << "the same view again";
}

// Validation, the payment rule and the cancel.
// Actions: CanValidateMove for prices 0, 1 and 2 with one point; validate with a gamepad outside
// the confirm context, then with a mouse; in a fresh aiming select (12, 5) and cancel.
// Expected: payable or free moves may be validated, a price over the points may not; the gamepad
// outside its confirm context does nothing; the mouse starts the move; the cancel runs its ten
// parts in order and leaves the outlines and the started flag alone.
TEST_F(MovePreviewSelectionTest, ValidationNeedsTheRightControllerAndCancelUndoesTheSelection)
{
    auto aim = Aim();
    struct Case {
        int cost;
        bool can;
    };
    for (const Case& c : {Case{0, true}, Case{-1, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.cost);
        aim->tacticalPointCastSelected = c.cost;
        EXPECT_EQ(aim->CanValidateMove(), c.can);
    }
    aim->tacticalPointCastSelected = 0;

    ClickCell(Cell(12, 5));
    ASSERT_EQ(aim->selectedNode, Cell(12, 5));
    using Controllers = Cindral::Dungeon::UI::ControllerManager;
    Controllers::SetControllerType(Controllers::CONTROLLER_TYPE::GAMEPAD);
    aim->ValidateDestination();
    EXPECT_FALSE(aim->moveStarted) << "a gamepad validates in its confirm context only";
    aim->CancelDestination();
    EXPECT_EQ(aim->selectedNode, Cell(12, 5)) << "nor cancels outside it";
    Controllers::SetControllerType(Controllers::CONTROLLER_TYPE::MOUSE);

    Forget();
    aim->CancelDestination();
    EXPECT_EQ(aim->selectedNode, nullptr);
    EXPECT_FALSE(aim->hasMoveSelected);
    EXPECT_THAT(aim->opportunityGridNodesWithAttackersSelected, IsEmpty());
    EXPECT_THAT(Kinds({"StepLumivell", "StepHUDMoveValidateHide", "StepUISkillsAggro", "StepUIBtnTouch",
                       "StepHUDMoveOpportunityHide", "StepHUDLinesHide", "StepHUDCursorHide"}),
                ElementsAre("StepHUDMoveValidateHide", "StepHUDCursorHide", "StepHUDCursorHide", "StepUISkillsAggroMeleeHide",
                            "StepUIBtnTouchCancelHide", "StepUIBtnTouchValidateHide", "StepHUDMoveOpportunityHide",
                            "StepHUDCursorHide"));
    EXPECT_FALSE(aim->moveStarted);

    ClickCell(Cell(12, 5));
    ASSERT_EQ(aim->selectedNode, Cell(12, 5));
    aim->ValidateDestination();
    EXPECT_TRUE(aim->moveStarted) << "the mouse validates";
}

// The cognition tutorial of a paid selection and the input it locks.
// Actions, each in a fresh aiming with a fresh campaign: select the paid cell (7, 1) and close
// the popup; select it and end the tutorial's state before the popup's turn; select it twice
// quickly, then close the popup; select a free cell; select (7, 1) and drop the timeline with
// the popup open.
// Expected: the popup opens once per campaign with the dialog's message, input slots 0 and 1
// hold the empty context while it is open and get their contexts back when it closes (a popup
// outlives its dropped timeline, and gives them back at its close); a popup that does not open
// locks nothing; a free move shows none.
TEST_F(MovePreviewSelectionTest, TheCognitionTutorialLocksInputOnlyWhileItsPopupIsOpen)
{
    auto* popup = HeadlessTutorialReader::ShowPopups(*app);
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* name;
        int selections;
        bool endStateFirst;
        bool drop;
        int x, z;
        bool opens;
    };
    const Case cases[] = {
        {"closed", 1, false, false, 7, 1, true},
        {"state ended before it opens", 1, true, false, 7, 1, false},
        {"two quick selections", 2, false, false, 7, 1, true},
        {"free move", 1, false, false, 12, 5, false},
        {"dropped while open", 1, false, true, 7, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Campaign(1);
        auto aim = Aim();
        InputManager::SetContext<Cindral::Dungeon::UI::InputContextControlUnit>(0);
        const std::vector<std::string> before = Slots();
        ASSERT_EQ(before.front(), "ControlUnit");
        for (int selection = 0; selection < c.selections; ++selection) ClickCell(Cell(c.x, c.z));
        ASSERT_EQ(aim->selectedNode, Cell(c.x, c.z));
        if (c.endStateFirst) MoveCognitionState()->isEnded = true;
        const auto popups = Queued<Popup>();
        Frames(2);
        // The steps before the popup that find no screen here hold their lane a frame more.
        for (int frame = 0; frame < 30 && !popup->InProgress() && !Timeline()->IsEmpty(); ++frame) Frames(1);
        const bool open = popup->InProgress();
        EXPECT_EQ(open, c.opens);
        if (!open) {
            EXPECT_EQ(Slots(), before);
            continue;
        }
        const auto texts = HeadlessTutorialReader::Texts(story->tutoBattleSelectMoveCognition->messages);
        ASSERT_FALSE(popups.empty());
        EXPECT_EQ(HeadlessTutorialReader::Texts(popups.front()->GetMessages()), texts);
        EXPECT_EQ(HeadlessTutorialReader::Texts(popup->messages), texts);
        EXPECT_TRUE(MoveCognitionState()->isEnded);
        EXPECT_EQ(Slots(), (std::vector<std::string>{"None", "None"}));
        if (c.drop) {
            Timeline()->Destroy();
            Frames(2);
            EXPECT_EQ(Slots(), (std::vector<std::string>{"None", "None"})) << "the popup is still open";
        }
        popup->Skip();
        Frames(3);
        EXPECT_EQ(Slots(), before) << "restored";
        EXPECT_FALSE(aim->contexts->held);
    }
}

// The skill bar's melee warning for the destination.
// Actions: the commander holds a ranged attack; an active enemy stands on (13, 6); select
// (12, 5), next to it, then cancel; select (9, 7), away from it.
// Expected: "will be disabled" for the selection beside the enemy; the cancel checks the
// commander's own cell, where nothing engages; hidden for the selection away from it.
TEST_F(MovePreviewSelectionTest, TheSkillBarWarnsWhenTheDestinationWouldBeEngagedInMelee)
{
    ASSERT_NE(GiveTo(commander, "Test Move Reach"), nullptr);
    auto* guard = Warrior("Guard", 13, 6);
    ASSERT_NE(guard, nullptr);
    guard->Record().isActive = true;
    guard->RefreshSearch();
    auto aim = Aim();
    ClickCell(Cell(12, 5));
    ASSERT_EQ(aim->selectedNode, Cell(12, 5));
    aim->DoCancelDestination();
    ClickCell(Cell(9, 7));
    ASSERT_EQ(aim->selectedNode, Cell(9, 7));
    EXPECT_THAT(Kinds({"StepUISkillsAggro"}),
                ElementsAre("StepUISkillsAggroMeleeWillDisableShow", "StepUISkillsAggroMeleeHide", "StepUISkillsAggroMeleeHide"));
}

} // namespace
} // namespace MoveAimTests
