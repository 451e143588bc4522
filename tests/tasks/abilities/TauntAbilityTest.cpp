#include "tasks/abilities/AbilityFixture.h"

#include "data/BuffAggro.h"
#include "data/BuffAggroTarget.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/ColorConstant.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "grid/AreaRange.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "tasks/abilities/TaskSkillProvocationPrepare.h"
#include "tasks/abilities/TaskSkillSpotLightPrepare.h"
#include "tasks/abilities/TaskSkillSpotLightSingleTargetExecute.h"
#include "tasks/abilities/TaskSkillSpotLightSingleTargetPrepare.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDObjectShow.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "vfx/VFXAttackLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace TauntAbilityTests {

using namespace AbilityTests;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillAreaTauntPrepare;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillProvocationPrepare;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillSpotLightPrepare;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillSpotLightSingleTargetExecute;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillSpotLightSingleTargetPrepare;
using ARMOR = Entities::EntityLife::TYPE;
using AttackLine = Cindral::Dungeon::Blackbox::Steps::StepVFXPlay<Cindral::Dungeon::Effects::VFXAttackLine>;
using Cindral::Config::SearchINodeSkillableConstraints;

// Aldren on (10, 5) with a warrior on (11, 7) (in every taunt's reach, off the line to the
// other) and the fixture's warrior four cells east (beyond the provocation's 3.5, inside the
// spotlight's 5).
class TauntAbilityTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        effects->tauntArea = "Effects/VFX/tauntArea";
        effects->attackLine = "Effects/VFX/attackLine";
        shapes = scene->CreateGameObject("ShapeLibrary")->AddComponent<Brasswick::Libraries::ShapeLibrary>();
        shapes->prefabAttackRadius = "Shapes/AttackRadius";
        near = Enemy("Near", 11, 7);
        ASSERT_NE(near, nullptr);
        AbilityFixture::Activate(near);
        AbilityFixture::Activate(warrior);
    }
    void RunToEnd(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task)
    {
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(std::move(task)));
        PlayOut();
    }
    // The names of the units the steps of type T are about, in queue order.
    template <class T>
    static std::vector<std::string> UnitsOf(const std::vector<Step>& steps, const std::string& kind)
    {
        std::vector<std::string> names;
        for (const std::string& entry : Shown(steps)) {
            if (entry.rfind(kind + " ", 0) == 0) names.push_back(entry.substr(kind.size() + 1));
        }
        return names;
    }
    static std::string ArmorText(const Data::BuffAggro& buff)
    {
        return "Text Aldren -1.0 | +" + std::to_string(buff.armorPhysical) + " physical armour |  | +" +
               std::to_string(buff.armorEnergic) + " energy armour | ";
    }
    std::shared_ptr<Data::BuffAggro> Held(Entities::INodeBuffable& unit) const
    {
        for (const auto& buff : unit.GetBuffs().GetList()) {
            if (auto taunt = std::dynamic_pointer_cast<Data::BuffAggro>(buff)) return taunt;
        }
        return nullptr;
    }
    static float Reach(const Data::ISkill* skill)
    {
        return skill->Get<Data::SkillBehaviourTarget>()->GetDefaultInfo()->GetAreaRange()->GetRange().Max();
    }

    Brasswick::Libraries::ShapeLibrary* shapes = nullptr;
    Entities::NodeVexilWarrior* near = nullptr;
};

// What is tested: the provocation's aim previews the enemies its rule finds, the armour it will
// give and its cells in the enemy colour. Expected: the near warrior marked, the far one not;
// both armour lines kept until hidden; the search's cells shown.
TEST_F(TauntAbilityTest, TheAreaTauntPreviewsTheEnemiesInReachAndTheArmour)
{
    auto aim = Start<TaskSkillProvocationPrepare>("Provocation");
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->GetSearch(), nullptr);
    ASSERT_NE(aim->GetBuff(), nullptr);
    EXPECT_THAT(UnitsOf<void>(kept, "StepHUDINodeSelectOrbdrone"), ElementsAre("Near"));
    EXPECT_GE(IndexOf(Shown(kept), ArmorText(*aim->GetBuff())), 0) << ::testing::PrintToString(Shown(kept));
    const auto cells = Of<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>(kept);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->GetNodes(), aim->GetSearch()->GetNodes());
    EXPECT_FALSE(cells[0]->GetNodes().empty());
}

// What is tested: both area taunts' executions, from the bar's execute command. Table: the
// provocation (melee swing, its sound, the events cleaned) and the spotlight (silent command).
// Expected per row: paid first, the owner holding the taunt with both armour maxima raised;
// then the gesture, the wait, the area scaled to the rule's reach over 4, the buff effect, the
// armour text, one threat line per enemy found now, the closing wait; every enemy in the
// taunt's circle forced toward Aldren and only those; one use.
TEST_F(TauntAbilityTest, TheAreaTauntsTakeTheTauntShowItAndDrawTheEnemies)
{
    struct Row {
        const char* skill;
        const char* gesture;
        bool sound;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"Provocation", "Trigger Aldren Attack_Melee", true, {"Near"}},
        {"Spotlight", "Trigger Aldren Command", false, {"Near", "Warrior"}},
    };
    std::vector<std::size_t> cleans;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        // A fresh owner state: the taunt of the row before taken off.
        while (const auto taunt = Held(*commander)) commander->GetBuffs().Remove(taunt);
        const int physical = commander->GetLife()->GetMax(ARMOR::ARMOR_PHYSICAL);
        const int energy = commander->GetLife()->GetMax(ARMOR::ARMOR_ENERGETIC);
        std::shared_ptr<TaskSkillAreaTauntPrepare> aim;
        if (std::string(row.skill) == "Provocation") {
            aim = Start<TaskSkillProvocationPrepare>(row.skill);
        } else {
            aim = Start<TaskSkillSpotLightPrepare>(row.skill);
        }
        ASSERT_NE(aim, nullptr);
        const auto buff = aim->GetBuff();
        ASSERT_NE(buff, nullptr);
        const auto steps = ExecuteFromBar();
        const auto played = Shown(steps);
        const std::string centre = LaneReader::Vector(commander->GetCenterPosition());
        const int paid = IndexOf(played, "Paid");
        ASSERT_GE(paid, 0) << ::testing::PrintToString(played);
        std::vector<std::string> after;
        for (std::size_t i = static_cast<std::size_t>(paid); i < played.size(); ++i) {
            const std::string& entry = played[i];
            if (entry.rfind("Trigger", 0) == 0 || entry.rfind("Wait", 0) == 0 || entry.rfind("Effect", 0) == 0 ||
                entry.rfind("Sound", 0) == 0 || entry.rfind("Text Aldren -1.0 | +", 0) == 0 || entry == "Paid") {
                after.push_back(entry);
            }
            if (entry == "Wait 3") break;
        }
        std::vector<std::string> expected{"Paid", row.gesture};
        if (row.sound) expected.push_back("Sound event:/ANIMATIONS_PERSONNAGES/DRUDGE/M_Anim_DRUDGE_Attack_Melee_MISSED on Aldren");
        for (const std::string entry : {std::string("Wait 0.5"), "Effect tauntArea at " + centre,
                                        "Effect genericBuffAdded at " + centre, ArmorText(*buff), std::string("Wait 3")}) {
            expected.push_back(entry);
        }
        EXPECT_EQ(after, expected) << ::testing::PrintToString(played);

        const float scale = Reach(used) / 4.0f;
        for (const auto& effect : Of<Cindral::Dungeon::Blackbox::Steps::StepVFXPlay<Cindral::Dungeon::Effects::VFX>>(steps)) {
            const auto* vfx = effect->GetVfx();
            if (vfx && vfx->GetGameObject()->Name() == "tauntArea") {
                EXPECT_EQ(vfx->GetGameObject()->GetTransform().LocalScale(), glm::vec3(scale));
            }
        }
        std::vector<std::string> lines;
        for (const auto& line : Of<AttackLine>(steps)) {
            for (Entities::INodeDestroyable* enemy : {static_cast<Entities::INodeDestroyable*>(near),
                                                      static_cast<Entities::INodeDestroyable*>(warrior)}) {
                if (line->GetOrigin() == enemy->GetCenterPosition()) lines.push_back(enemy->Get()->GetGameObject()->Name());
            }
            EXPECT_EQ(glm::normalize(line->GetDirection()),
                      glm::normalize(commander->GetCenterPosition() - line->GetOrigin()));
        }
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, row.lines) << "a threat line from every enemy found at the execution";
        // The next control pass cleans the events too: the provocation's own clean comes on top.
        cleans.push_back(Of<Cindral::Dungeon::Blackbox::Steps::StepNodeCleanTriggerEvents>(steps).size());

        const auto held = Held(*commander);
        ASSERT_NE(held, nullptr) << "the owner holds the taunt";
        EXPECT_EQ(commander->GetLife()->GetMax(ARMOR::ARMOR_PHYSICAL), physical + buff->armorPhysical);
        EXPECT_EQ(commander->GetLife()->GetMax(ARMOR::ARMOR_ENERGETIC), energy + buff->armorEnergic);
        const bool farInCircle = held->aggroRange >= 4.0f;
        EXPECT_EQ(SearchINodeSkillableConstraints::GetAggroTarget(near), commander);
        EXPECT_EQ(SearchINodeSkillableConstraints::GetAggroTarget(warrior), farInCircle ? commander : nullptr);
        EXPECT_EQ(Uses(), 1);
    }
    ASSERT_EQ(cleans.size(), 2u);
    EXPECT_EQ(cleans[0], cleans[1] + 1) << "the provocation forgets the owner's animation events before it ends";
}

// What is tested: an area taunt whose skill holds no taunt buff. Expected: one content error
// naming the skill at the aim and one at the execution; the armour lines stay empty; the rest
// runs and the use is paid.
TEST_F(TauntAbilityTest, AnAreaTauntWithoutItsTauntBuffIsAContentErrorAndStillRuns)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "abilities");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    const std::string name = "Test Ability Taunt Without Aggro";
    auto aim = Start<TaskSkillProvocationPrepare>(name);
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->GetBuff(), nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {name, "BuffAggro"}), 1);
    const auto played = Shown(ExecuteFromBar());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {name, "BuffAggro"}), 2);
    EXPECT_GE(IndexOf(played, "Text Aldren -1.0 |  |  |  | "), 0) << ::testing::PrintToString(played);
    EXPECT_GE(IndexOf(played, "Wait 3"), 0);
    EXPECT_EQ(Held(*commander), nullptr);
    EXPECT_EQ(Uses(), 1);
}

// What is tested: the mark's aim shows the attack disc across the rule's reach, its cells and
// its candidates; a hover moved off a candidate takes the highlight with it, so a click then does
// nothing; hovered again and clicked, the enemy is marked. Expected: the disc "Aggro" at the
// owner's centre, (2R, 1, 2R); both warriors selected; no use after the stray click; then the
// execution's order; the enemy's mark (1 turn, full turn, Aldren) and one use.
TEST_F(TauntAbilityTest, TheMarkIsGivenByAClickOnTheHoveredEnemy)
{
    auto aim = Start<TaskSkillSpotLightSingleTargetPrepare>("Spotlight Target");
    ASSERT_NE(aim, nullptr);
    const auto discs = Of<Cindral::Dungeon::Timelines::StepHUDObjectShow>(kept);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0]->GetId(), "Aggro");
    EXPECT_EQ(discs[0]->GetPrefab(), shapes->prefabAttackRadius);
    EXPECT_EQ(discs[0]->GetPosition(), commander->GetCenterPosition());
    const float across = 2.0f * Reach(used);
    EXPECT_EQ(discs[0]->GetScale(), glm::vec3(across, 1.0f, across));
    EXPECT_THAT(UnitsOf<void>(kept, "StepHUDINodeSelect"), UnorderedElementsAre("Near", "Warrior"));
    ASSERT_EQ(Of<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>(kept).size(), 1u);

    After([&] { Units()->OnHovered.Invoke(near); });
    EXPECT_EQ(aim->GetTarget(), near);
    const auto off = After([&] { Units()->OnHovered.Invoke(nullptr); });
    EXPECT_THAT(UnitsOf<void>(off, "StepHUDINodeUnHover"), ElementsAre("Near"));
    EXPECT_EQ(aim->GetTarget(), nullptr);
    After([&] { Units()->OnSelected.Invoke(near); });
    EXPECT_EQ(Uses(), 0) << "a click without the hover does nothing";

    After([&] { Units()->OnHovered.Invoke(near); });
    Recorder().Clear();
    const auto played = Shown(After([&] { Units()->OnSelected.Invoke(near); }));
    const int paid = IndexOf(played, "Paid");
    ASSERT_GE(paid, 0) << ::testing::PrintToString(played);
    EXPECT_LT(paid, IndexOf(played, "LookAt Aldren"));
    EXPECT_LT(IndexOf(played, "LookAt Aldren"), IndexOf(played, "Trigger Aldren Command"));
    EXPECT_LT(IndexOf(played, "Trigger Aldren Command"), IndexOf(played, "Wait 0.5"));
    EXPECT_LT(IndexOf(played, "Wait 0.5"), IndexOf(played, "Wait 3"));
    std::shared_ptr<Data::BuffAggroTarget> mark;
    for (const auto& buff : near->GetBuffs().GetList()) {
        if (auto typed = std::dynamic_pointer_cast<Data::BuffAggroTarget>(buff)) mark = typed;
    }
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Target(), commander);
    EXPECT_EQ(mark->nbTurn, 1);
    EXPECT_EQ(mark->decreaseBehaviour, Data::Buff::DECREASE_BEHAVIOUR::END_TURN) << "a held clone counts down at its turn's end";
    EXPECT_EQ(SearchINodeSkillableConstraints::GetAggroTarget(near), commander);
    EXPECT_EQ(Uses(), 1);
    const auto sounds = Sounds({AudioCall::Kind::OneShotAttached});
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "one-shot-attached event:/SFX/M_SpotLightTarget"), 1)
        << "the use sound once, at the selection";
}

// What is tested: a second mark replaces the first, and a mark without a unit to hold it (a
// candidate holding no buffs reaches the execution as none) ends at once, unpaid. Expected: one
// mark held after two; no use and no step after the empty one.
TEST_F(TauntAbilityTest, ASecondMarkReplacesTheFirstAndAMissingTargetEndsUnpaid)
{
    Data::ISkill* skill = Give("Spotlight Target");
    ASSERT_NE(skill, nullptr);
    RunToEnd(std::make_shared<TaskSkillSpotLightSingleTargetExecute>(commander, skill, near));
    RunToEnd(std::make_shared<TaskSkillSpotLightSingleTargetExecute>(commander, skill, near));
    const auto marks = std::count_if(near->GetBuffs().GetList().begin(), near->GetBuffs().GetList().end(),
                                     [](const auto& buff) { return std::dynamic_pointer_cast<Data::BuffAggroTarget>(buff) != nullptr; });
    EXPECT_EQ(marks, 1);
    const int uses = skill->GetData()->nbUseTotal;
    const auto steps = After([&] {
        BlackboxManager::StartBlackboxRoutine(
            BlackboxManager::Execute(std::make_shared<TaskSkillSpotLightSingleTargetExecute>(commander, skill, nullptr)));
    });
    EXPECT_EQ(skill->GetData()->nbUseTotal, uses);
    EXPECT_EQ(IndexOf(Shown(steps), "LookAt"), -1);
    EXPECT_EQ(IndexOf(Shown(steps), "Paid"), -1);
}

} // namespace TauntAbilityTests
