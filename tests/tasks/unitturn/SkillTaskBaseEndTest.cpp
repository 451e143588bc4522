#include "tasks/unitturn/SkillTaskBaseFixture.h"
#include "support/MainTask.h"

#include "entities/EntityLife.h"
#include "entities/StoryLibrary.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

namespace SkillTaskBaseTests {
namespace {

using Cindral::Saves::SaveManager;
using UnitTurn::Tasks::TaskINodeSkillableSkillEnd;

class SkillTaskBaseEndTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(Entities::StoryLibrary::Instance(), nullptr) << "the configuration scene holds the story library";
        state = std::make_shared<Cindral::Saves::SaveState>();
        state->dataStarhold = std::make_shared<Cindral::Saves::SaveDataStarhold>();
        state->dataStarhold->story = Cindral::Saves::SaveDataStarholdStory::GetDefault();
        tutorial = state->dataStarhold->story->tutoBattleNoMoreActions;
        ASSERT_NE(tutorial, nullptr);
        SaveManager::Set(state);
        // The mouse's variant of the tutorial: the configuration's device manager forced touch
        // as it woke.
        UI::ControllerManager::SetOverrideControllerType(UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
    }
    void TearDown() override
    {
        UI::ControllerManager::ResetForTests();
        SaveManager::Unload();
        SkillTaskBaseFixture::TearDown();
    }

    // Every skill off, the move included, and no cognition points on the side.
    static void NothingLeft(Entities::INodeSkillable& unit)
    {
        for (const auto& skill : unit.GetSkills().GetEnabledSkills()) unit.GetSkills().Disable(skill);
        unit.GetNodePlayer()->GetNodePlayerData()->tacticalPoint = 0;
    }

    std::shared_ptr<Cindral::Saves::SaveState> state;
    Cindral::Saves::SaveDataStarholdStory::TutorialStatePtr tutorial;
};

// What is tested: where the end of a skill sends its owner, and when it shows the no-more-actions tutorial.
// Actions: end a skill for each row's owner, tutorial state, remaining actions, life and save.
// Expected: the popup (marked ended) only for a living player unit with nothing left, a move
// with more than one cell to walk counting as something, then a control pass or the entry's end.
TEST_F(SkillTaskBaseEndTest, TheEndSendsALivingPlayerUnitBackToItsControlPass)
{
    const std::string popup = "TutorialPopup Story/TutoBattleNoMoreActions";
    // A fresh control pass whose end-of-battle check lets it go on to the player's control.
    const std::string pass = "control pass";
    struct Row {
        const char* what;
        bool enemy;
        bool noUnit;
        bool tutorialEnded;
        bool actionsLeft;
        bool dies;
        bool noSave;
        float moveUsed;  // the walked cells of a move left enabled; below 0: no move
        std::vector<std::string> notes;
    };
    const std::vector<Row> rows{
        {"an enemy unit", true, false, false, false, false, false, -1, {}},
        {"no owner", false, true, false, false, false, false, -1, {}},
        {"skills left", false, false, false, true, false, false, -1, {pass}},
        {"nothing left", false, false, false, false, false, false, -1, {popup, pass}},
        {"only cells to walk left", false, false, false, false, false, false, 2.5f, {pass}},
        {"the move walked out", false, false, false, false, false, false, 3.5f, {popup, pass}},
        {"nothing left, tutorial ended", false, false, true, false, false, false, -1, {pass}},
        {"nothing left, no save", false, false, false, false, false, true, -1, {pass}},
        {"died during its skill", false, false, false, false, true, false, -1, {"TaskBattleTurnEntityExecuteEnd"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Entities::NodeControllable* unit = row.enemy ? static_cast<Entities::NodeControllable*>(warrior) : drudge;
        unit->SetActive(true);
        ASSERT_NE(unit->GetLife(), nullptr);
        unit->GetLife()->SetMax(Entities::EntityLife::TYPE::HEALTH, 10);
        unit->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 10);
        for (const auto& skill : unit->GetSkills().GetAllSkills()) unit->GetSkills().Enable(skill);
        SaveManager::Set(state);
        Data::ISkill* strike = Give(*unit, "Sample Strike");
        tutorial->isEnded = row.tutorialEnded;
        if (!row.actionsLeft) NothingLeft(*unit);
        if (row.moveUsed >= 0) Give(*unit, "Stride")->GetData()->nbUse = row.moveUsed;
        if (row.dies) unit->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
        if (row.noSave) SaveManager::Unload();
        StandInCalls::Clear();

        ASSERT_TRUE(Run(std::make_shared<TaskINodeSkillableSkillEnd>(row.noUnit ? nullptr : unit, strike)));

        std::vector<std::string> seen = Notes({popup});
        if (MainTask::Is<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>()) seen.push_back("TaskBattleTurnEntityExecuteEnd");
        if (Cindral::Dungeon::Blackbox::BlackboxManager::LogTasks().find("Current task: TaskINodeControllableControlMe") !=
            std::string::npos) {
            seen.push_back(pass);
        }
        EXPECT_EQ(seen, row.notes);
        const bool shown = !row.notes.empty() && row.notes.front() == popup;
        EXPECT_EQ(tutorial->isEnded, row.tutorialEnded || shown);
    }
}

} // namespace
} // namespace SkillTaskBaseTests
