// The battle's party row in the shipped fight room "Sethnar_Fight_01", played as the player
// plays it: the row comes up when the player's first unit takes control, marks that unit, and
// greys the squad while the turn has gone to the others.

#include "tasks/battle/BattleRoadFixture.h"

#include "platform/ui/Label.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "ui/battle/UIBtnCharacter.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/battle/UICharacters.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"
#include "ui/input/InputContextControlUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Cindral::Dungeon::UI::UIManager;

class PartyRowRoadTest : public BattleRoadFixture {
protected:
    static Cindral::Dungeon::UI::UICharacters* Row() { return UIManager::GetUI<Cindral::Dungeon::UI::UICharacters>(); }
    // The row as drawn: "<name>" per portrait, "+selected", "+greyed"; "(hidden)" first when hidden.
    static Names Drawn()
    {
        Names drawn;
        auto* row = Row();
        if (!row) return {"(no row)"};
        if (!row->IsShown()) drawn.emplace_back("(hidden)");
        for (Cindral::Dungeon::UI::UIBtnCharacter* portrait : row->Portraits()) {
            std::string line = portrait->NameText() ? portrait->NameText()->Text() : std::string("?");
            if (portrait->IsSelected()) line += " +selected";
            if (portrait->disable) line += " +greyed";
            drawn.push_back(line);
        }
        return drawn;
    }
    bool TurnOf(const Cindral::Dungeon::Entities::INodeControllable* unit) const
    {
        const auto* entry = dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(turnManager->GetCurrentTurnEntity().get());
        return entry && entry->NodeControllable() == unit;
    }
    bool AldrenHasTheTurn() const { return TurnOf(aldren); }
};

// What is tested: the party row through Aldren's turn and its end.
// Actions: start the battle's loop and play to Aldren's control; photograph; click the end-turn
//   button, end the drudge's turn the same way when it comes, and play to the enemies' turn.
// Expected: the row shown with Aldren's and the drudge's portraits in the squad's order,
//   Aldren's marked; battle-party-row-headless.png written; once his turn ends his mark is off;
//   at the drudge's control its portrait marked; in the enemies' turn both greyed and unmarked,
//   battle-party-row-enemy-turn-headless.png written.
TEST_F(PartyRowRoadTest, TheRowShowsTheSquadAndMarksTheUnitWhoseTurnItIs)
{
    ListenToThePointer();
    const std::string aldrenName = dynamic_cast<Cindral::Dungeon::Entities::INodePlayable*>(aldren)->GetName();
    const std::string drudgeName = dynamic_cast<Cindral::Dungeon::Entities::INodePlayable*>(drudge)->GetName();
    EXPECT_EQ(Drawn().front(), "(hidden)") << "before any unit of the squad takes control";
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    EXPECT_EQ(Drawn(), (Names{aldrenName + " +selected", drudgeName}));
    Capture("battle-party-row-headless.png");

    ClickEndTurn();
    ASSERT_TRUE(TickUntil([&] { return !AldrenHasTheTurn(); }, 2000));
    ASSERT_TRUE(TickUntil([&] { return Drawn().front() != aldrenName + " +selected"; }, 600));
    // The drudge's control when its turn comes next: its portrait marked, the squad enabled.
    if (TurnOf(drudge)) {
        ASSERT_TRUE(UntilControlOf(drudge));
        EXPECT_EQ(Drawn(), (Names{aldrenName, drudgeName + " +selected"}));
        ClickEndTurn();
    }
    ASSERT_TRUE(TickUntil([&] { return TurnOf(warriorA) || TurnOf(warriorB); }, 2000)) << "the enemies' turn";
    ASSERT_TRUE(TickUntil([&] { return Drawn() == Names{aldrenName + " +greyed", drudgeName + " +greyed"}; }, 600))
        << ::testing::PrintToString(Drawn());
    Capture("battle-party-row-enemy-turn-headless.png");
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"the screen UICharacters"}), 0) << log.Text();
}

} // namespace
