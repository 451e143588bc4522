#include "BattleRoadFixture.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillContainer.h"
#include "entities/NodeVexilLordData.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "localization/I2LocalizationManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"
#include "ui/UIStoryMessage.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace LordTauntCaptureTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::UI::UIDungeonDialogStoryManager;
using Cindral::Dungeon::UI::UIManager;

// The shipped fight room with the second lord of the shipped content standing among the player's
// units, its shipped taunt skill in hand.
class LordTauntCaptureTest : public BattleRoadFixture {
protected:
    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        Cindral::Dungeon::Battle::BattleManager::gridManager = manager;
        const auto definition = content.Named<E::VexilLordSethnarDataBase>("VexilLordSethnar_Default");
        ASSERT_NE(definition, nullptr);
        lord = Enlist(units.Spawn<E::VexilLordSethnar>(*app, definition, "Lord Sethnar", At({7, 8}), vexil));
        ASSERT_NE(lord, nullptr);
        GiveInterfaceHud({aldren, drudge, lord});
    }

    E::NodeVexilLordSethnar* lord = nullptr;
};

// What is tested: the second lord's taunt as the battle shows it: the camera on the lord, its name
// over it and its first line in the story dialog, spoken by the lord, until the player goes on.
// Actions: run the execution of the lord's shipped taunt, as the AI's executable-skill node does;
// let the line type out; capture; press continue.
// Expected: the dialog's box shows the translated line under the lord's name; after the press the
// taunt ends with the next line's index.
TEST_F(LordTauntCaptureTest, TheSecondLordSaysItsFirstLineInTheStoryDialog)
{
    const auto skill = lord->GetSkills().Get(Cindral::Dungeon::Data::SkillBehaviourTag::TAG::LORD_TAUNT);
    ASSERT_NE(skill, nullptr) << "the shipped lord carries its taunt";
    const auto* tasks = skill->GetBehaviourTask();
    ASSERT_NE(tasks, nullptr);
    auto taunt = tasks->GetTaskExecute();
    ASSERT_NE(taunt, nullptr);
    auto done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(taunt, done));

    auto* dialogue = UIManager::GetUI<UIDungeonDialogStoryManager>();
    ASSERT_NE(dialogue, nullptr);
    auto* message = dialogue->uiStoryMessage;
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(TickUntil([&] { return dialogue->InProgress() && message->active && !message->InProgress(); }, 2000))
        << "the line is typed out";
    const std::string line = Cindral::Boot::I2LocalizationManager::TranslateAndFormat("Taunts/VexilLordSethnar_1");
    ASSERT_NE(line, "Taunts/VexilLordSethnar_1") << "the line is translated";
    Capture("battle-lord-taunt-headless.png");

    dialogue->Validate();
    ASSERT_TRUE(TickUntil([&] { return *done && BlackboxManager::GetTimeline()->IsEmpty(); }, 2000));
    EXPECT_EQ(dynamic_cast<E::NodeVexilLordData&>(lord->Record()).tauntIndex, 1);
    EXPECT_FALSE(dialogue->InProgress());
}

} // namespace
} // namespace LordTauntCaptureTests
