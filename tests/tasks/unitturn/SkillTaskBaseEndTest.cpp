#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "entities/EntityLife.h"
#include "entities/StoryLibrary.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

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
    }
    void TearDown() override
    {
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
// Expected: the popup (marked ended) only for a living player unit with nothing left, then a control pass or the entry's end.
TEST_F(SkillTaskBaseEndTest, TheEndSendsALivingPlayerUnitBackToItsControlPass)
{
    const std::string popup = "TaskTutorialPopup Story/TutoBattleNoMoreActions";
    // A fresh control pass opens on its end-of-battle check.
    const std::string pass = "TaskBattleCheckEnd false";
    struct Row {
        const char* what;
        bool enemy;
        bool noUnit;
        bool tutorialEnded;
        bool actionsLeft;
        bool dies;
        bool noSave;
        std::vector<std::string> notes;
    };
    const std::vector<Row> rows{
        {"an enemy unit", true, false, false, false, false, false, {}},
        {"no owner", false, true, false, false, false, false, {}},
        {"skills left", false, false, false, true, false, false, {pass}},
        {"nothing left", false, false, false, false, false, false, {popup, pass}},
        {"nothing left, tutorial ended", false, false, true, false, false, false, {pass}},
        {"nothing left, no save", false, false, false, false, false, true, {pass}},
        {"died during its skill", false, false, false, false, true, false, {"TaskBattleTurnEntityExecuteEnd"}},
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
        if (row.dies) unit->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
        if (row.noSave) SaveManager::Unload();
        StandInCalls::Clear();

        ASSERT_TRUE(Run(std::make_shared<TaskINodeSkillableSkillEnd>(row.noUnit ? nullptr : unit, strike)));

        EXPECT_EQ(Notes({"TaskTutorialPopup", "TaskBattleCheckEnd", "TaskBattleTurnEntityExecuteEnd"}), row.notes);
        const bool shown = !row.notes.empty() && row.notes.front() == popup;
        EXPECT_EQ(tutorial->isEnded, row.tutorialEnded || shown);
    }
}

} // namespace
} // namespace SkillTaskBaseTests
