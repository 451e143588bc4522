#include "BattleRoadFixture.h"

#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "tasks/battle/TaskBattleTurnPlayAi.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepNodeVexilsBlinkShifting.h"

#include <glm/geometric.hpp>

#include <memory>
#include <string>

namespace {

namespace E = Cindral::Dungeon::Entities;

// The shipped battle with a sniper of the shipped definition, set up as the battle sets its
// units up (its rifle from its item), its interface HUD on as in a battle. The commander stands
// a few cells off, or beside the sniper.
class SniperPhotoTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{4, 6}, {5, 9}, {11, 6}, {14, 14}}; }

    void Enter(Cell at)
    {
        sniper = Enlist(dynamic_cast<E::NodeVexilSorveth*>(units.Spawn<E::VexilSorveth>(
            *app, content.Named<E::VexilSorvethDataBase>("VexilSorveth_Default"), "Sniper", At(at), vexil)));
        ASSERT_NE(sniper, nullptr);
        ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Buffs::Tasks::TaskNodeInit>(sniper)));
        GiveInterfaceHud({sniper});
        turn = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(
            StandInNotes::RunToEnd(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi>(sniper), turn));
    }
    // Whether a text with that first line has shown over the sniper.
    bool Told(const std::string& line) const
    {
        for (const auto& entry : lanes.All()) {
            auto text = std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>(entry.step);
            if (text && text->GetNodeName() == "Sniper" && text->GetLine1() == line && entry.step->IsCompleted()) return true;
        }
        return false;
    }
    bool Watching() const { return dynamic_cast<E::NodeVexilSorvethData&>(sniper->Record()).overwatch; }

    E::NodeVexilSorveth* sniper = nullptr;
    std::shared_ptr<bool> turn;
};

// What is tested: the sniper's turn as the player watches it, far from the commander.
// Actions: the sniper's AI turn from its shipped tree; frames play until its overwatch text
// shows; photograph; then the turn plays out.
// Expected: "Overwatch" over the sniper, which stays on its cell; it watches once the turn ends.
TEST_F(SniperPhotoTest, TheSniperGoesIntoOverwatchOnItsTurn)
{
    Enter({9, 12});
    ASSERT_TRUE(TickUntil([&] { return Told("Overwatch"); }, 2000)) << "the player is told";
    Capture("battle-sniper-overwatch-headless.png");
    ASSERT_TRUE(TickUntil([&] { return *turn; }, 4000)) << "the turn ends";
    EXPECT_TRUE(Watching());
    EXPECT_EQ(sniper->GetGridNode(), At({9, 12}));
}

// What is tested: the sniper's escape as the player watches it, the commander beside it.
// Actions: the sniper's AI turn with the commander on the next cell; frames play until it has
// dissolved and taken shape again elsewhere; photograph; then the turn plays out.
// Expected: "Escape" shown, the sniper 8 to 16 units away from where it stood, watching again.
TEST_F(SniperPhotoTest, TheSniperBlinksAwayFromTheCommanderBesideIt)
{
    Enter({5, 6});
    const glm::vec3 from = sniper->GetCenterPosition();
    ASSERT_TRUE(TickUntil([&] { return Told("Escape"); }, 2000)) << "the player is told";
    ASSERT_TRUE(TickUntil([&] { return Told("Overwatch"); }, 4000)) << "it watches from its new cell";
    Capture("battle-sniper-blink-headless.png");
    ASSERT_TRUE(TickUntil([&] { return *turn; }, 4000)) << "the turn ends";
    const float away = glm::distance(from, sniper->GetGridNode()->Position());
    EXPECT_GE(away, 8.0f);
    EXPECT_LE(away, 16.0f);
    EXPECT_TRUE(Watching());
}

} // namespace
