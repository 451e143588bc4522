#include "tasks/abilities/AbilityFixture.h"

#include "support/CanticleWindowPlayer.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StepCameraCenter.h"
#include "data/EquipmentData.h"
#include "data/IEquipment.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/NodeUlmarothRobot.h"
#include "entities/UlmarothRobot.h"
#include "entities/UlmarothRobotDataBase.h"
#include "hub/Canticle.h"
#include "tasks/abilities/TaskSkillElectricGeneratorPrepare.h"
#include "tasks/abilities/TaskSkillOverzealousPrepare.h"
#include "tasks/abilities/TaskSkillPlasmaPowerCellPrepare.h"
#include "tasks/abilities/TaskSkillRapidFirePrepare.h"
#include "tasks/abilities/TaskSkillUlmarothAlgorithmPrepare.h"
#include "tasks/abilities/TaskSkillWeaponCostFreePrepare.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

namespace AbilityTests::InstantTests {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace Cindral::Dungeon::Abilities::Tasks;
using Cindral::Dungeon::Exploration::DungeonManager;

class InstantAbilityTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        // A weapon whose strike is Aldren's base attack.
        ASSERT_NE(Carry("Grudge Blade"), nullptr);
    }
    void TearDown() override
    {
        DungeonManager::canticles.clear();
        DungeonManager::canticlesUsed.reset();
        AbilityFixture::TearDown();
    }
    // The execution's steps as the tests compare them: camera moves ("Camera <tolerance>"),
    // triggers, waits, sounds, effects, the skill bar's refresh and the payment.
    static std::vector<std::string> Sequence(const std::vector<Step>& steps)
    {
        std::vector<std::string> out;
        for (const auto& step : steps) {
            if (auto camera = std::dynamic_pointer_cast<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>(step)) {
                out.push_back("Camera " + LaneReader::Number(camera->GetTolerance()));
                continue;
            }
            for (const std::string& entry : Shown({step})) {
                for (const char* kind : {"Trigger", "Wait", "Sound", "Effect", "Paid", "StepUISkillsRefresh"}) {
                    if (entry.rfind(kind, 0) == 0) out.push_back(entry);
                }
            }
        }
        return out;
    }
    std::string AtAldren() const { return "Effect genericBuffAdded at " + LaneReader::Vector(commander->GetCenterPosition()); }
};

// One instant ability: its skill, its aim's class, its steps from the bar's execute command
// ("@" for the buff effect at Aldren's centre) and the owner buff its payment gives.
struct InstantCase {
    const char* skill;
    const char* aim;
    std::vector<std::string> steps;
    std::vector<std::string> held;
};

class InstantAbilityOrderTest : public InstantAbilityTest, public ::testing::WithParamInterface<InstantCase> {};

// What is tested: the order of each instant ability's steps around the payment, and the owner
// buffs the payment gives. Actions: start the skill, then the bar's execute command. Expected:
// the steps up to the skill's end in the table's order; the owner holding the buff; one use.
TEST_P(InstantAbilityOrderTest, PlaysItsStepsAroundThePayment)
{
    const InstantCase& row = GetParam();
    const auto before = Buffs(*commander);
    auto aim = Start<Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillPrepare>(row.skill);
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*aim)), row.aim);
    std::vector<std::string> played;
    for (const std::string& entry : Sequence(ExecuteFromBar())) {
        // Up to the next control pass, which selects the owner again.
        if (entry == "Trigger Aldren Selection") break;
        if (entry != "Trigger Aldren Selection_End") played.push_back(entry);
    }
    std::vector<std::string> expected;
    for (const std::string& step : row.steps) expected.push_back(step == "@" ? AtAldren() : step);
    EXPECT_THAT(played, ElementsAreArray(expected));
    auto held = Buffs(*commander);
    held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(std::min(before.size(), held.size())));
    EXPECT_EQ(held, row.held);
    EXPECT_EQ(Uses(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    InstantAbilities, InstantAbilityOrderTest,
    ::testing::Values(
        InstantCase{"Quick Reload", "TaskSkillRapidFirePrepare", {"@", "StepUISkillsRefresh Aldren", "Paid"}, {}},
        InstantCase{"Weapon Cost Free", "TaskSkillWeaponCostFreePrepare",
                    {"Camera 2", "Trigger Aldren Praying", "Wait 1.3", "Paid", "@"}, {"Buff_WeaponCostFree"}},
        InstantCase{"Plasma Power Cell", "TaskSkillPlasmaPowerCellPrepare",
                    {"Trigger Aldren Praying", "Wait 1.3", "Sound event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_PlasmaPowerCell on Aldren",
                     "@", "Wait 0.5", "Paid"},
                    {"BuffGeneric_PlasmaPowerCell"}},
        InstantCase{"Electric Generator", "TaskSkillElectricGeneratorPrepare",
                    {"Trigger Aldren Praying", "Wait 1.3", "Sound event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_ElectricGen on Aldren", "@",
                     "Wait 0.5", "Paid"},
                    {"BuffUpdateArmorEnergicalMax_ElectricGenerator"}}),
    [](const ::testing::TestParamInfo<InstantCase>& info) {
        std::string name = info.param.aim;
        return name.substr(9, name.size() - 9 - 7);
    });

// What is tested: the rapid fire gives the base attack one use back with no floor and clears
// its cooldown, on the skill and on its item. Table: after one attack (in-turn 1, total 4, use
// 1.0, cooldown 2, item 1), then before any attack (all 0).
TEST_F(InstantAbilityTest, RapidFireGivesTheBaseAttackAUseBackWithNoFloor)
{
    struct Counters {
        int inTurn;
        int total;
        float use;
        int cooldown;
        int item;
    };
    struct Case {
        const char* name;
        Counters before;
        Counters after;
    };
    for (const Case& row : {Case{"after an attack", {1, 4, 1.0f, 2, 1}, {0, 3, 0.0f, 0, 0}},
                            Case{"before attacking", {0, 0, 0.0f, 0, 0}, {-1, -1, -1.0f, 0, -1}}}) {
        SCOPED_TRACE(row.name);
        const auto attack = Entities::INodeSkillableExtension::GetFirstSkillBaseAttack(commander);
        ASSERT_NE(attack, nullptr);
        ASSERT_NE(attack->GetEquipment(), nullptr);
        auto& data = *attack->GetData();
        auto& item = attack->GetEquipment()->GetDefaultData();
        data.nbUseInTurn = row.before.inTurn;
        data.nbUseTotal = row.before.total;
        data.nbUse = row.before.use;
        data.cooldown = row.before.cooldown;
        item.nbUseInTurn = row.before.item;
        ASSERT_NE(Start<TaskSkillRapidFirePrepare>("Quick Reload"), nullptr);
        ExecuteFromBar();
        EXPECT_EQ(data.nbUseInTurn, row.after.inTurn);
        EXPECT_EQ(data.nbUseTotal, row.after.total);
        EXPECT_FLOAT_EQ(data.nbUse, row.after.use);
        EXPECT_EQ(data.cooldown, row.after.cooldown);
        EXPECT_EQ(item.nbUseInTurn, row.after.item);
        EXPECT_EQ(Uses(), 1);
    }
}

// What is tested: a rapid fire whose owner lacks what it refunds is one content error naming the
// skill, leaves what is missing alone and is still paid. Table: no base attack at all (the
// blade's strike disabled), then a base attack that belongs to no item (given on its own).
TEST_F(InstantAbilityTest, RapidFireWithoutABaseAttackOrItsItemIsAContentErrorAndPaid)
{
    for (const auto& skill : std::vector(commander->Record().skills.GetAllSkills())) {
        if (skill->GetEquipment()) commander->Record().skills.Disable(skill);
    }
    struct Case {
        const char* name;
        const char* missing;
        bool looseAttack;
    };
    for (const Case& row : {Case{"no base attack", "no base attack", false}, Case{"an attack of no item", "belongs to no item", true}}) {
        SCOPED_TRACE(row.name);
        Data::ISkill* loose = row.looseAttack ? Give("Grudge Cut") : nullptr;
        if (loose) loose->GetData()->nbUseTotal = 2;
        log.entries.clear();
        ASSERT_NE(Start<TaskSkillRapidFirePrepare>("Quick Reload"), nullptr);
        ExecuteFromBar();
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Quick Reload", row.missing}), 1);
        if (loose) EXPECT_EQ(loose->GetData()->nbUseTotal, 1) << "the skill's own counters are still lowered";
        EXPECT_EQ(Uses(), 1);
    }
}

// What is tested: the protocol reset makes a battle robot's protocol skills ready again and
// leaves its other skills alone; on a unit that is no robot it changes nothing and is paid all
// the same. Actions: aim at the robot (then at a drudge), pick it, validate. Expected: the
// camera on Aldren, its interaction and 1 s after the payment; the counters as below; a use.
TEST_F(InstantAbilityTest, TheProtocolResetReadiesARobotsProtocolsOnly)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "abilities");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    auto definition = content.Named<Entities::UlmarothRobotDataBase>("Troop_UlmarothRobot");
    ASSERT_NE(definition, nullptr);
    auto* robot = dynamic_cast<Entities::NodeUlmarothRobot*>(Spawn<Entities::UlmarothRobot>(definition, "Robot", 11, 5, cindral));
    ASSERT_NE(robot, nullptr);
    Activate(robot);
    GiveLife(robot);
    auto* drudge = Drudge("Drudge", 10, 6);
    GiveLife(drudge);
    std::vector<std::shared_ptr<Data::ISkill>> robotSkills;
    for (const char* name : {"Test Ability Robot Protocol", "Test Ability Robot Plain"}) {
        auto skill = std::make_shared<Data::SkillInstance>(content.Named<Data::Skill>(name), false);
        skill->Initialize(nullptr, robot);
        robot->Record().skills.Add(skill);
        robot->Record().skills.Enable(skill);
        robotSkills.push_back(skill);
    }
    struct Case {
        const char* name;
        Entities::INodeDestroyable* target;
        int protocolAfter;
    };
    for (const Case& row : {Case{"the robot", robot, 0}, Case{"a drudge", dynamic_cast<Entities::INodeDestroyable*>(drudge), 2}}) {
        SCOPED_TRACE(row.name);
        for (const auto& skill : robotSkills) {
            skill->GetData()->cooldown = 2;
            skill->GetData()->nbUseInTurn = 2;
        }
        auto aim = Start<TaskSkillUlmarothAlgorithmPrepare>("Ulmaroth Algorithm");
        ASSERT_NE(aim, nullptr);
        After([&] { Units()->OnSelected.Invoke(row.target); });
        const auto played = Sequence(PressValidate());
        const auto paid = std::find(played.begin(), played.end(), "Paid");
        ASSERT_NE(paid, played.end()) << ::testing::PrintToString(played);
        EXPECT_THAT(std::vector<std::string>(paid, played.end()),
                    ::testing::IsSupersetOf({"Paid", "Camera 2", "Trigger Aldren Interract", "Wait 1"}))
            << ::testing::PrintToString(played);
        EXPECT_EQ(robotSkills[0]->GetData()->cooldown, row.protocolAfter);
        EXPECT_EQ(robotSkills[0]->GetData()->nbUseInTurn, row.protocolAfter);
        EXPECT_EQ(robotSkills[1]->GetData()->cooldown, 2) << "a skill that is no protocol keeps its counters";
        EXPECT_EQ(robotSkills[1]->GetData()->nbUseInTurn, 2);
        EXPECT_EQ(Uses(), 1);
    }
}

// What is tested: the overzealous prayer offers every mission prayer power, used ones too, with
// the use flag off and Aldren praying; the played power (the first card, picked in the window)
// stays unused in the mission's list and the skill is paid; with no power to offer no window
// opens and nothing is paid. Table: two powers (one used), then none.
TEST_F(InstantAbilityTest, TheOverzealousPrayerOffersUsedPowersAndPlaysWithoutUsing)
{
    const auto used = content.Named<Cindral::Hub::Canticle>("Canticle_Yssalune");
    const auto other = content.Named<Cindral::Hub::Canticle>("Canticle_PrayerOfTitanium");
    ASSERT_TRUE(used && other);
    struct Case {
        const char* name;
        DungeonManager::CanticleList canticles;
        std::vector<std::string> notes;
        int uses;
    };
    const std::vector<Case> cases = {
        {"two powers", {used, other},
         {"TaskCanticleChoose Canticle_Yssalune,Canticle_PrayerOfTitanium use=false base=false commander=Aldren",
          "TaskCanticleChoose activate Canticle_Yssalune"},
         1},
        {"none", {}, {}, 0},
    };
    CanticleWindowPlayer::In(*scene);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        DungeonManager::canticles = row.canticles;
        DungeonManager::canticlesUsed = DungeonManager::CanticleList{used};
        ASSERT_NE(Start<TaskSkillOverzealousPrepare>("Overzealous"), nullptr);
        StandInCalls::Clear();
        ExecuteFromBar();
        // The pause between the pick and the prayer leaves the timeline empty a moment: what
        // follows it (the prayer, the payment) is read on to its end.
        for (int frame = 0; frame < kFrameBudget && (Uses() < row.uses || !NothingQueued()); ++frame) {
            Keep();
            Frame();
        }
        Keep();
        const auto played = Shown(kept);
        EXPECT_THAT(Notes({"TaskCanticleChoose"}), ElementsAreArray(row.notes));
        ASSERT_TRUE(DungeonManager::canticlesUsed.has_value());
        EXPECT_THAT(*DungeonManager::canticlesUsed, ElementsAre(used)) << "the power played again is not counted as used";
        EXPECT_EQ(Uses(), row.uses);
        EXPECT_EQ(IndexOf(played, "Paid") >= 0, row.uses == 1);
    }
}

} // namespace AbilityTests::InstantTests
