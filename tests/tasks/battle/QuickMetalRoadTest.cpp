#include "BattleRoadFixture.h"

#include "entities/INodeControllable.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/QuickMetal.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "framework/input/InputManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionTurnEntityAdd.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"
#include "ui/UIStoryMessage.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace QuickMetalRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;

// The shipped fight room with its strip of quick metal (cells (2..6, 10..12), sunk at the start)
// set up as the room's set-up does, Aldren in the strip's middle on (4, 11), the drudge and the
// warriors away from it, and the lord of the walls on (12, 6) in the battle's order, acting
// through the behaviour tree its definition names.
class QuickMetalRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{4, 11}, {9, 3}, {15, 15}, {17, 15}}; }

    void LaunchRoomObjects() override
    {
        Brasswick::Engine::GameObject* strip = room->GetGameObject()->FindChild("QuickMetalStrip");
        ASSERT_NE(strip, nullptr) << "the room's quick-metal strip";
        for (E::QuickMetal* block : strip->GetComponentsInChildren<E::QuickMetal>(true)) {
            Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*block->GetGameObject());
        }
        lord = Enlist(dynamic_cast<E::NodeVexilLordSethnar*>(units.Spawn<E::VexilLordSethnar>(
            *app, content.Named<E::VexilLordSethnarDataBase>("VexilLordSethnar_Default"), "Lord Sethnar", At({12, 6}), vexil)));
        ASSERT_NE(lord, nullptr);
    }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunToEnd(std::make_shared<OneActionTask>(
            std::make_shared<Cindral::Dungeon::Battle::Actions::ActionTurnEntityAdd>(turnManager, lord))));
    }

    std::vector<E::QuickMetal*> Blocks() const
    {
        std::vector<E::QuickMetal*> blocks;
        for (E::QuickMetal* block : Cindral::Config::Search::QuickMetals.GetAll()) blocks.push_back(block);
        return blocks;
    }
    E::QuickMetal* BlockOn(Cell cell) const
    {
        for (E::QuickMetal* block : Blocks()) {
            if (block->GetGameObject()->Name() == "QuickMetal_" + std::to_string(cell.first) + "_" + std::to_string(cell.second)) return block;
        }
        return nullptr;
    }
    // A player's unit waits on its control with nothing left to play.
    const E::INodeControllable* WaitingUnit() const
    {
        const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false);
        const auto* timeline = BlackboxManager::GetTimeline();
        if (!button || !timeline || !timeline->IsEmpty()) return nullptr;
        const auto* entry = dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(turnManager->GetCurrentTurnEntity().get());
        return entry ? entry->NodeControllable() : nullptr;
    }
    bool Walled() const
    {
        for (const Cell& cell : Ring()) {
            const E::QuickMetal* block = BlockOn(cell);
            if (!block || block->GetHeight() < 0.7f) return false;
        }
        return true;
    }
    static std::vector<Cell> Ring() { return {{4, 12}, {5, 11}, {4, 10}, {3, 11}, {3, 12}, {5, 12}, {3, 10}, {5, 10}}; }

    E::NodeVexilLordSethnar* lord = nullptr;
};

// What is tested: the lord's wall as a player meets it in the shipped fight room.
// Actions: the battle's order played, Aldren and the drudge ending their turns with the end-turn
// button, the warriors and the lord acting on their own; photographed once the wall stands and the
// lord speaks; Escape pressed to read on.
// Expected: the strip lies sunk and walkable at the start; on its turn the lord raises the eight
// blocks around Aldren to 0.7 and every other block of the strip stays down; the ring's cells are
// closed; the lord then speaks its first taunt line in the story dialog until the player reads on;
// battle-quickmetal-taunt-headless.png shows the pillars around Aldren and the dialog.
TEST_F(QuickMetalRoadTest, TheLordWallsAldrenInWithTheFloorsQuickMetal)
{
    ASSERT_EQ(Blocks().size(), 15u) << "the strip's blocks are registered by the room's set-up";
    for (E::QuickMetal* block : Blocks()) EXPECT_FLOAT_EQ(block->GetHeight(), 0.0f) << "sunk at the start";
    EXPECT_TRUE(At({4, 12})->Walkable());

    StartLoop();
    int ended = 0;
    while (!Walled() && ended < 12) {
        const bool reached = TickUntil([&] { return Walled() || WaitingUnit() != nullptr; }, 6000);
        ASSERT_TRUE(reached) << "turn " << turnManager->GetTurnNumber() << "; tasks " << BlackboxManager::LogTasks() << "\nlog: " << log.Text();
        if (Walled()) break;
        ClickEndTurn();
        ++ended;
        Tick(2);
    }
    ASSERT_TRUE(Walled()) << "log: " << log.Text();
    for (const Cell& cell : Ring()) EXPECT_FALSE(At(cell)->Walkable()) << cell.first << "," << cell.second;
    EXPECT_FLOAT_EQ(BlockOn({2, 10})->GetHeight(), 0.0f) << "away from the player's units";
    EXPECT_FLOAT_EQ(BlockOn({4, 11})->GetHeight(), 0.0f) << "under Aldren";
    // With the wall standing the lord speaks its first line in the story dialog, until the
    // player reads on.
    auto* dialogue = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIDungeonDialogStoryManager>();
    ASSERT_NE(dialogue, nullptr);
    ASSERT_NE(dialogue->uiStoryMessage, nullptr);
    ASSERT_TRUE(TickUntil([&] { return dialogue->InProgress() && dialogue->uiStoryMessage->active && !dialogue->uiStoryMessage->InProgress(); }, 3000))
        << "the taunt is typed out; log: " << log.Text();
    EXPECT_TRUE(Walled()) << "the pillars stand while the lord speaks";
    Capture("battle-quickmetal-taunt-headless.png");
    // Read on with the key the dialog's skip listens to.
    const int frame = Brasswick::Engine::Time::FrameCount();
    app->Input().Script().Queue(frame + 1, Brasswick::Engine::DeviceEvent::Key(Brasswick::Engine::KeyCode::Escape, true));
    app->Input().Script().Queue(frame + 3, Brasswick::Engine::DeviceEvent::Key(Brasswick::Engine::KeyCode::Escape, false));
    Tick(5);
    ASSERT_TRUE(TickUntil([&] { return WaitingUnit() != nullptr; }, 3000)) << "the lord's turn ends and the battle goes on; dialog " << dialogue->InProgress()
        << "; tasks " << BlackboxManager::LogTasks() << "\nlog: " << log.Text();
    EXPECT_FALSE(dialogue->InProgress());
}

} // namespace
} // namespace QuickMetalRoadTests
