#include "BattleRoadFixture.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "grid/GridNode.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/UIStoryMessage.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PillarLordRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Data::SkillBehaviourTag;

// The shipped pillar lord's room staged as a battle: the lord placed by the room and its pillars,
// the player's Aldren and drudge and two warriors, the lord last in the battle's order.
class PillarLordRoadTest : public BattleRoadFixture {
protected:
    const char* SceneName() const override { return "Ashbarad_Boss"; }
    Placement Cells() const override { return {{2, 9}, {3, 10}, {16, 17}, {18, 17}}; }
    std::vector<E::INodeControllable*> RoomFighters() override
    {
        const auto found = Brasswick::Engine::GameObject::FindObjectsOfType<E::NodeVexilLordAshbarad>();
        if (found.size() != 1u) return {};
        lord = found.front();
        return {lord};
    }

    // The end-turn button pressed, as the turn buttons do, when a unit of the player's waits on
    // its control with nothing left to play.
    static bool PressEndTurnIfWaiting()
    {
        const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false);
        const auto* timeline = BlackboxManager::GetTimeline();
        if (!button || !timeline || !timeline->IsEmpty()) return false;
        button->OnBtnEndTurnClicked();
        return true;
    }
    static int Uses(E::NodeVexilLordAshbarad& unit, SkillBehaviourTag::TAG tag)
    {
        const auto skill = unit.GetSkills().Get(tag);
        return skill && skill->GetData() ? skill->GetData()->nbUseInFight : -1;
    }

    E::NodeVexilLordAshbarad* lord = nullptr;
};

// What is tested: in its own room the pillar lord plays its turn from its shipped tree: it keeps
// its teleport cycle and speaks its first line, which the player reads on.
// Actions: start the turn loop; end each of the player's turns at its button; read each story
// line on with the dialog's continue; capture once the lord has spoken.
// Expected: the lord's turn comes; its teleport and its taunt are each used once; its counter of
// uses has moved or it stands on the battlefield.
TEST_F(PillarLordRoadTest, ThePillarLordPlaysItsTreeInItsRoom)
{
    ASSERT_NE(lord, nullptr) << "the room places the pillar lord";
    ASSERT_EQ(Uses(*lord, SkillBehaviourTag::TAG::LORD_TAUNT), 0);
    StartLoop();
    auto* dialogue = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIDungeonDialogStoryManager>();
    bool captured = false;
    const bool played = TickUntil(
        [&] {
            if (dialogue && dialogue->InProgress()) {
                auto* message = dialogue->uiStoryMessage;
                if (!captured && message && message->active && !message->InProgress()) {
                    Capture("battle-pillar-lord-turn-headless.png");
                    captured = true;
                }
                if (!message || !message->InProgress()) dialogue->Validate();
            }
            PressEndTurnIfWaiting();
            return lord->HasEndedTurn() && BlackboxManager::GetTimeline()->IsEmpty();
        },
        12000);
    ASSERT_TRUE(played) << "the lord's turn has come and ended";
    EXPECT_EQ(Uses(*lord, SkillBehaviourTag::TAG::BLINK_SHIFT), 1) << "the cycle kept";
    EXPECT_EQ(Uses(*lord, SkillBehaviourTag::TAG::LORD_TAUNT), 1) << "the first line spoken";
    const auto& record = dynamic_cast<E::NodeVexilLordAshbaradData&>(lord->Record());
    EXPECT_TRUE(record.teleportState == 1 || record.IsInBattleField);
    EXPECT_EQ(record.tauntIndex, 1);
    EXPECT_TRUE(captured) << "the line was shown";
}

} // namespace
} // namespace PillarLordRoadTests
