#include "tasks/attacks/SingleTargetExecuteFixture.h"

#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "support/FixedRandom.h"
#include "support/LogCapture.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaExecute.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaExecute.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaPrepare.h"
#include "tasks/attacks/TaskSkillTorsionCannonPrepare.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "ui/input/ControllerManager.h"
#include "tasks/unitturn/SkillTaskTypes.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"
#include "vfx/VFXFireballHitContainer.h"
#include "vfx/VFXHeavyGravCannonHitContainer.h"
#include "vfx/VFXHeavyZephelRifleLightningContainer.h"
#include "vfx/VFXHeavyZephelRifleLightningFloorContainer.h"
#include "vfx/VFXNerrowShredderOverloadContainer.h"
#include "vfx/VFXTorsionCannonHitContainer.h"
#include "vfx/VFXZephelPistolLightningContainer.h"
#include "vfx/VFXZephelPistolLightningFloorContainer.h"
#include "vfx/VFXZephelRifleLightningContainer.h"
#include "vfx/VFXZephelRifleLightningFloorContainer.h"
#include "vfx/VFXZorrikCarbineLightningContainer.h"
#include "vfx/VFXZorrikCarbineLightningFloorContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace SingleTargetTests {
namespace ChainExecuteTests {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Chain = Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaExecute;
using Controller = UI::ControllerManager;
using Stray = Blackbox::Steps::StepVFXProjectileContainerPlay<Effects::VFXZorrikCarbineLightningFloorContainer>;
using Bolt = Blackbox::Steps::StepVFXProjectileContainerPlay<Effects::VFXZorrikCarbineLightningContainer>;

constexpr const char* kSunder = "BuffArmorBreaker_Sunder";
// Every percentage 100 and every range its top: hits land unless the unit dodges 100, none is
// critical.
constexpr std::uint32_t kTop = 0xFFFFFFFFu;

// One chain weapon: its class, its bolt and stray effects and what it adds on the hits.
enum class Extra { NONE, GUN, LASH };

// The drudge on (2, 2) shoots the warrior on (6, 2); three enemies stand within 3 of the warrior,
// away from the drudge, in the chain's full circle: (7, 2), (8, 2) and (8, 3).
class ChainExecuteTest : public SingleTargetExecuteFixture {
protected:
    void SetUp() override
    {
        SingleTargetExecuteFixture::SetUp();
        if (HasFatalFailure()) return;
        // The shipped effects of the chain and circle weapons, each under its field's name.
        auto* effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        using L = Brasswick::Libraries::VFXLibrary;
        for (const auto& [field, name] : std::vector<std::pair<std::string L::*, const char*>>{
                 {&L::zephelPistolLigthning, "zephelPistolLigthning"}, {&L::zephelPistolLigthningFloor, "zephelPistolLigthningFloor"},
                 {&L::zephelRifleLigthning, "zephelRifleLigthning"}, {&L::zephelRifleLigthningFloor, "zephelRifleLigthningFloor"},
                 {&L::heavyZephelRifleLigthning, "heavyZephelRifleLigthning"},
                 {&L::heavyZephelRifleLigthningFloor, "heavyZephelRifleLigthningFloor"},
                 {&L::zorrikCarbineLightningAttack, "zorrikCarbineLightningAttack"},
                 {&L::zorrikCarbineLigthningFloor, "zorrikCarbineLigthningFloor"},
                 {&L::scorvaneBlasterOthrinLightningAttack, "scorvaneBlasterOthrinLightningAttack"},
                 {&L::scorvaneBlasterOthrinLigthningFloor, "scorvaneBlasterOthrinLigthningFloor"},
                 {&L::nerrowShredderOverloadAttack, "nerrowShredderOverloadAttack"}, {&L::torsionCannonHit, "torsionCannonHit"},
                 {&L::heavyGravCannonHit, "heavyGravCannonHit"}, {&L::fireballHit, "fireballHit"},
                 {&L::electricDamage, "electricDamage"}}) {
            effects->*field = std::string("Effects/VFX/") + name;
        }
        lanes.DescribeProjectiles<Effects::VFXZephelPistolLightningContainer, Effects::VFXZephelPistolLightningFloorContainer,
                                  Effects::VFXZephelRifleLightningContainer, Effects::VFXZephelRifleLightningFloorContainer,
                                  Effects::VFXHeavyZephelRifleLightningContainer, Effects::VFXHeavyZephelRifleLightningFloorContainer,
                                  Effects::VFXZorrikCarbineLightningContainer, Effects::VFXZorrikCarbineLightningFloorContainer,
                                  Effects::VFXNerrowShredderOverloadContainer, Effects::VFXTorsionCannonHitContainer,
                                  Effects::VFXHeavyGravCannonHitContainer, Effects::VFXFireballHitContainer>();
        shot = Give(*drudge, "Test Chain Shot");
        ASSERT_NE(shot, nullptr);
        for (const auto& [name, x, z] : {std::tuple{"Near", 7, 2}, std::tuple{"Far", 8, 2}, std::tuple{"Side", 8, 3}}) {
            chained.push_back(Target(name, x, z));
            ASSERT_NE(chained.back(), nullptr);
        }
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        Controller::SetOverrideControllerType(Controller::CONTROLLER_TYPE::MOUSE);
        SingleTargetExecuteFixture::TearDown();
    }

    Entities::NodeVexilWarrior* Target(const std::string& name, int x, int z)
    {
        auto* unit = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"), name,
                                                         grid->GetNode(x, z), vexil);
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }

    // The execution as the aim builds it for the AI: search, the warrior selected, the task.
    template <class Aim = Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare>
    std::shared_ptr<Attack> Aimed(Data::ISkill* skill)
    {
        auto aim = std::make_shared<Aim>(drudge, skill);
        aim->Search();
        aim->SelectTarget(warrior);
        return std::dynamic_pointer_cast<Attack>(aim->GetTask(skill));
    }

    // Runs the attack with every draw at the top of its range; false when it did not end.
    bool Fire(const std::shared_ptr<Attack>& attack)
    {
        Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(kTop));
        const bool ended = lanes.Run(*app, attack, 900);
        Brasswick::Engine::Random::ResetSource();
        return ended;
    }

    static LAYER Character(int index) { return Blackbox::Timelines::TimelineConfig::GetCharacterLayer(index); }
    static LAYER Interactive(int index) { return Blackbox::Timelines::TimelineConfig::GetInteractiveLayer(index); }

    // The cells the stray bolts of the run flew to, each on its own lane from 300000.
    std::vector<glm::vec3> StrayCells() const
    {
        std::vector<glm::vec3> cells;
        for (const auto& entry : lanes.Of<Stray>()) {
            EXPECT_EQ(entry.lane, Interactive(static_cast<int>(cells.size())));
            cells.push_back(static_cast<const Stray&>(*entry.step).GetDestination());
        }
        return cells;
    }

    // The warrior and the three others far from death again: the weapons fire one after another.
    void Heal()
    {
        Health(*warrior, 60);
        for (auto* unit : chained) Health(*unit, 60);
    }
    static void Health(Entities::INodeDestroyable& unit, int value) { unit.GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, value); }
    using SingleTargetExecuteFixture::Health;

    // The weapon's execution made by its class name, given the aimed chain's targets and search.
    std::shared_ptr<Attack> Weapon(const std::string& name, Data::ISkill* skill,
                                   const std::shared_ptr<Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare>& aim)
    {
        auto made = std::dynamic_pointer_cast<Attack>(UnitTurn::Tasks::SkillTaskTypes::Get().Create(name));
        EXPECT_NE(made, nullptr) << name;
        if (!made) return nullptr;
        made->Setup(drudge, skill);
        const auto built = std::dynamic_pointer_cast<Attack>(aim->GetTask(skill));
        for (const auto& info : built->GetTargetInfos()) made->AddTargetInfo(info);
        if (auto* chain = dynamic_cast<Chain*>(made.get())) chain->SetSearch(aim->GetTargetSearchChain(aim->GetTargetInfo(warrior)));
        return made;
    }
    std::shared_ptr<Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare> AimFor(Data::ISkill* skill, bool circle = false)
    {
        std::shared_ptr<Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare> aim;
        if (circle) {
            aim = std::make_shared<Attacks::Tasks::TaskSkillTorsionCannonPrepare>(drudge, skill);
        } else {
            aim = std::make_shared<Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare>(drudge, skill);
        }
        aim->Search();
        aim->SelectTarget(warrior);
        return aim;
    }
    // The texts of the projectile steps of exactly this container class, with their lanes.
    template <class Container>
    std::vector<std::pair<LAYER, std::string>> Shots() const
    {
        std::vector<std::pair<LAYER, std::string>> shots;
        for (const auto& entry : lanes.Of<Blackbox::Steps::StepVFXProjectileContainerPlay<Container>>()) {
            shots.emplace_back(entry.lane, entry.Text());
        }
        return shots;
    }
    std::vector<LAYER> ElectricLanes() const
    {
        std::vector<LAYER> found;
        for (const auto& entry : lanes.Of<Blackbox::Steps::StepVFXPlay<Effects::VFX>>()) {
            if (entry.Text().find("electricDamage") != std::string::npos) found.push_back(entry.lane);
        }
        return found;
    }

    template <class BoltContainer, class StrayContainer>
    void CheckChainWeapon(const std::string& name, const std::string& bolt, const std::string& stray, Extra extra)
    {
        SCOPED_TRACE(name);
        lanes.Clear();
        Heal();
        const auto attack = Weapon(name, shot, AimFor(shot));
        ASSERT_NE(attack, nullptr);
        const auto list = attack->GetTargetInfos();
        ASSERT_EQ(list.size(), 4u);
        ASSERT_TRUE(Fire(attack));

        const auto shots = Shots<BoltContainer>();
        const auto strays = Shots<StrayContainer>();
        std::size_t bolts = 0;
        std::size_t floor = 0;
        for (const auto& [lane, text] : shots) {
            if (text.find(" reach Attack_Hit complete Attack_Hit_End") != std::string::npos) {
                ++bolts;
                EXPECT_EQ(text.rfind("StepVFXProjectileContainerPlay " + bolt + " from " + LaneReader::Vector(list[0]->GetTargetPoint()), 0), 0u) << text;
                EXPECT_NE(lane, LAYER::DEFAULT);
            }
        }
        for (const auto& [lane, text] : strays) {
            if (text.find(" source none reach none complete none") != std::string::npos) {
                ++floor;
                EXPECT_EQ(text.rfind("StepVFXProjectileContainerPlay " + stray + " from ", 0), 0u) << text;
                EXPECT_GE(static_cast<int>(lane), static_cast<int>(LAYER::INTERACTIVE_1));
            }
        }
        EXPECT_EQ(bolts, 3u) << "one bolt per chained unit";
        EXPECT_EQ(floor, 10u) << "ten stray bolts";
        const auto electric = ElectricLanes();
        std::size_t onStep = 0;
        std::size_t onChained = 0;
        for (LAYER lane : electric) (lane == LAYER::DEFAULT ? onStep : onChained) += 1;
        EXPECT_EQ(onStep, extra == Extra::GUN ? 1u : 0u) << "at the main hit position";
        EXPECT_EQ(onChained, extra == Extra::NONE ? 0u : 3u) << "at each chained impact";
        if (extra == Extra::GUN) {
            EXPECT_EQ(electric.front(), LAYER::DEFAULT) << "the main hit's effect comes first";
        }
        const auto waits = lanes.Texts(LAYER::DEFAULT);
        EXPECT_EQ(std::count(waits.begin(), waits.end(), "StepWaitForNodeEvent Drudge Attack_Hit_End"), extra == Extra::LASH ? 1 : 0);
    }

    template <class BlastContainer>
    void CheckCircleWeapon(const std::string& name, const std::string& blast, bool scaled)
    {
        SCOPED_TRACE(name);
        lanes.Clear();
        Heal();
        auto* skill = Give(*drudge, "Test Circle Blast");
        ASSERT_NE(skill, nullptr);
        const auto attack = Weapon(name, skill, AimFor(skill, true));
        ASSERT_NE(attack, nullptr);
        ASSERT_TRUE(Fire(attack));
        using Blast = Blackbox::Steps::StepVFXProjectileContainerPlay<BlastContainer>;
        const auto blasts = lanes.template Of<Blast>();
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(blasts.front().lane, LAYER::INTERACTIVE_1);
        EXPECT_EQ(blasts.front().Text().rfind("StepVFXProjectileContainerPlay " + blast + " from ", 0), 0u) << blasts.front().Text();
        const auto& step = static_cast<const Blast&>(*blasts.front().step);
        EXPECT_EQ(step.GetOrigin(), step.GetDestination());
        EXPECT_EQ(step.GetScale(), scaled ? std::optional<glm::vec3>(glm::vec3(6.0f)) : std::nullopt);
        EXPECT_FALSE(step.GetEventNameDestinationReach().has_value());
    }

    Data::ISkill* shot = nullptr;
    std::vector<Entities::NodeVexilWarrior*> chained;
};

// What: the lanes of a landed chain and its stray bolts, by how the attack was built.
// Actions: per row, build the execution (the aim with the mouse, with the gamepad, or the
// skill's template with the warrior alone as a counter-attack does) and fire it.
// Expected: each chained unit on its list position's character lane waits for its Attack_Hit,
// turns at once toward the warrior, gets its instant bolt and its hit, and the default lane waits
// for it; the stray bolts, up to ten, each wait for the warrior's Attack_Hit on their own
// interactive lane and go to distinct empty cells; none from a gamepad-made search, nor from a
// counter-attack's own search while a unit beside the main target holds its melee rule.
TEST_F(ChainExecuteTest, ChainedUnitsPlayOnTheirLanesAndStrayBoltsTakeEmptyCells)
{
    struct Row {
        const char* what;
        bool gamepad;
        bool alone;
        bool nearMovedAway;
        std::size_t chainedUnits;
        std::size_t strays;
    };
    const std::vector<Row> rows{
        {"aimed with the mouse", false, false, false, 3, 10},
        {"aimed with the gamepad", true, false, false, 3, 0},
        {"alone, as a counter-attack: Near beside the warrior keeps the melee rule, no cell", false, true, false, 0, 0},
        {"alone, as a counter-attack, nobody beside the warrior", false, true, true, 0, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        lanes.Clear();
        if (row.nearMovedAway) ContentUnits::Place(*chained[0], grid->GetNode(9, 4));
        Controller::SetOverrideControllerType(row.gamepad ? Controller::CONTROLLER_TYPE::GAMEPAD : Controller::CONTROLLER_TYPE::MOUSE);
        const auto attack = row.alone ? std::dynamic_pointer_cast<Attack>(Build(drudge, shot, warrior, TASK_ATTACK_TYPE::COUNTER_ATTACK))
                                      : Aimed(shot);
        ASSERT_NE(attack, nullptr);
        const auto list = attack->GetTargetInfos();
        ASSERT_EQ(list.size(), 1 + row.chainedUnits);
        const int usesBefore = shot->GetData()->nbUseInFight;

        ASSERT_TRUE(Fire(attack));

        for (std::size_t i = 1; i < list.size(); ++i) {
            const std::string name = Cindral::Config::NodeName::Of(list[i]->GetTarget());
            SCOPED_TRACE(name);
            const auto lane = LaneOf(Character(static_cast<int>(i)), {"StepWaitForNodeEvent", "StepINodeLookAt",
                                                                       "StepVFXProjectileContainerPlay"});
            ASSERT_GE(lane.size(), 3u);
            EXPECT_EQ(lane[0], "StepWaitForNodeEvent " + name + " Attack_Hit");
            EXPECT_EQ(lane[1], "StepINodeLookAt " + name + " " + LaneReader::Vector(warrior->GetCenterPosition()) +
                                   " 360 InSine (instant)");
            EXPECT_THAT(lane[2], ::testing::HasSubstr("source " + name + " reach Attack_Hit complete Attack_Hit_End"));
            EXPECT_THAT(lane[2], ::testing::EndsWith("(instant)"));
            EXPECT_THAT(lanes.Texts(LAYER::DEFAULT), Contains("StepWaitLastStepLayer CHARACTER_" + std::to_string(i + 1) + " DEFAULT"));
        }
        // The main hit's callback releases every chained lane from the attack lane.
        const auto released = LaneOf(LAYER::CHARACTER_1, {"StepNodeTriggerEvent"});
        EXPECT_EQ(released.size(), row.chainedUnits);

        const auto cells = StrayCells();
        EXPECT_EQ(cells.size(), row.strays);
        std::set<std::tuple<float, float, float>> distinct;
        for (const glm::vec3& cell : cells) distinct.emplace(cell.x, cell.y, cell.z);
        EXPECT_EQ(distinct.size(), cells.size()) << "each to another cell";
        for (Entities::INodeDestroyable* unit : Cindral::Config::SearchINodeDestroyableFactory::GetAllActive()) {
            for (Grids::GridNode* taken : unit->GetGridNodes()) {
                EXPECT_EQ(distinct.count({taken->Position().x, taken->Position().y, taken->Position().z}), 0u) << "cells left empty";
            }
        }
        for (int k = 0; k < static_cast<int>(row.strays); ++k) {
            EXPECT_EQ(LaneOf(Interactive(k), {"StepWaitForNodeEvent"}), std::vector<std::string>{"StepWaitForNodeEvent Warrior Attack_Hit"});
        }
        EXPECT_EQ(shot->GetData()->nbUseInFight, usesBefore + (row.alone ? 0 : 1)) << "a counter-attack counts no use";
    }
}

// What: each chained unit rolls for itself, and the buffs come whatever its roll.
// Actions: the far one dodges 100; fire the aimed chain.
// Expected: the warrior and the two others lose health, the far one none; all four hold the
// skill's target buff.
TEST_F(ChainExecuteTest, ChainedUnitsRollOnTheirOwnAndAllGetTheBuffs)
{
    Dodge(*chained[1], 100);
    std::vector<int> before;
    for (auto* unit : chained) before.push_back(Health(*unit));
    const int warriorBefore = Health(*warrior);

    ASSERT_TRUE(Fire(Aimed(shot)));

    EXPECT_LT(Health(*warrior), warriorBefore);
    EXPECT_LT(Health(*chained[0]), before[0]);
    EXPECT_EQ(Health(*chained[1]), before[1]) << "its own dodge";
    EXPECT_LT(Health(*chained[2]), before[2]);
    EXPECT_TRUE(Holds(*warrior, kSunder));
    for (auto* unit : chained) EXPECT_TRUE(Holds(*unit, kSunder)) << Cindral::Config::NodeName::Of(unit);
}

// What: a dodged main shot. Actions: the warrior dodges 100; fire the aimed chain.
// Expected: on the attack lane the turn, the join, the instant dodge, 0.3 s, the wait for the
// warrior's Attack_Hit, the dodge's end; no chained lane, no stray, nobody hurt or buffed.
TEST_F(ChainExecuteTest, ADodgedMainShotStrikesNothingElse)
{
    Dodge(*warrior, 100);
    std::vector<int> before;
    for (auto* unit : chained) before.push_back(Health(*unit));

    ASSERT_TRUE(Fire(Aimed(shot)));

    EXPECT_THAT(LaneOf(LAYER::CHARACTER_1, {"StepINodeAnimateState", "StepWait", "StepWaitForNodeEvent"}),
                ElementsAre("StepINodeAnimateState Warrior Dodge (instant)", "StepWait 0.3", "StepWaitForNodeEvent Warrior Attack_Hit",
                            "StepINodeAnimateState Warrior Dodge_End"));
    for (int i = 1; i <= 3; ++i) EXPECT_THAT(lanes.Texts(Character(i)), IsEmpty());
    EXPECT_TRUE(lanes.Of<Stray>().empty());
    EXPECT_TRUE(lanes.Of<Bolt>().empty());
    for (std::size_t i = 0; i < chained.size(); ++i) {
        EXPECT_EQ(Health(*chained[i]), before[i]);
        EXPECT_FALSE(Holds(*chained[i], kSunder));
    }
    EXPECT_FALSE(Holds(*warrior, kSunder));
}

// What: a dead, revivable main target. Actions: kill the warrior; fire the aimed chain.
// Expected: the attack lane waits for the shot to reach the corpse and raises each chained
// unit's Attack_Hit once per chained result; the chained units are hurt; the warrior gets no
// buff.
TEST_F(ChainExecuteTest, ACorpseMainTargetStillChains)
{
    warrior->Record().isRevivable = true;
    Kill(*warrior);
    ASSERT_TRUE(Cindral::Config::SearchINodeDestroyableConstraints::Targetable(warrior));
    std::vector<int> before;
    for (auto* unit : chained) before.push_back(Health(*unit));
    const auto attack = Aimed(shot);
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->GetTargetInfos().size(), 4u);

    ASSERT_TRUE(Fire(attack));

    const auto lane = LaneOf(LAYER::CHARACTER_1, {"StepWaitForNodeEvent", "StepNodeTriggerEvent"});
    ASSERT_FALSE(lane.empty());
    EXPECT_EQ(lane.front(), "StepWaitForNodeEvent Warrior Attack_Hit");
    EXPECT_EQ(lane.size(), 1u + 3u * 3u) << ::testing::PrintToString(lane);
    for (std::size_t i = 0; i < chained.size(); ++i) EXPECT_LT(Health(*chained[i]), before[i]);
    EXPECT_FALSE(Holds(*warrior, kSunder));
}

// What: chained units that are no longer whole. Actions: Near is a revivable corpse, Far is out
// of play (inactive); fire the aimed chain.
// Expected: Near's lane waits for its Attack_Hit, gets its instant bolt to its centre raised by
// 0.3 and waits again before its disintegration, with no roll (its health stays 0); Far's lane holds only
// its wait; Side is struck as usual.
TEST_F(ChainExecuteTest, ACorpseInTheChainIsDisintegratedAndAnUntargetableOneOnlyWaits)
{
    const auto attack = Aimed(shot);
    ASSERT_NE(attack, nullptr);
    const auto list = attack->GetTargetInfos();
    ASSERT_EQ(list.size(), 4u);
    chained[0]->Record().isRevivable = true;
    Kill(*chained[0]);
    ASSERT_TRUE(Cindral::Config::SearchINodeDestroyableConstraints::Targetable(chained[0]));
    chained[1]->Record().isActive = false;
    ASSERT_FALSE(Cindral::Config::SearchINodeDestroyableConstraints::Targetable(chained[1]));
    const int sideBefore = Health(*chained[2]);

    ASSERT_TRUE(Fire(attack));

    const auto laneOf = [&](Entities::INodeDestroyable* unit) {
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (list[i]->GetTarget() == unit) return Character(static_cast<int>(i));
        }
        return LAYER::DEFAULT;
    };
    const glm::vec3 corpse = chained[0]->GetCenterPosition() + glm::vec3(0.0f, 0.3f, 0.0f);
    const auto near = LaneOf(laneOf(chained[0]), {"StepWaitForNodeEvent", "StepVFXProjectileContainerPlay", "StepINodeLookAt"});
    ASSERT_EQ(near.size(), 3u) << ::testing::PrintToString(near);
    EXPECT_EQ(near[0], "StepWaitForNodeEvent Near Attack_Hit");
    EXPECT_THAT(near[1], ::testing::HasSubstr("to " + LaneReader::Vector(corpse) + " source Near"));
    EXPECT_THAT(near[1], ::testing::EndsWith("(instant)"));
    EXPECT_EQ(near[2], "StepWaitForNodeEvent Near Attack_Hit");
    EXPECT_EQ(Health(*chained[0]), 0) << "no roll, no damage on the corpse";
    EXPECT_EQ(lanes.Texts(laneOf(chained[1])), std::vector<std::string>{"StepWaitForNodeEvent Far Attack_Hit"});
    EXPECT_LT(Health(*chained[2]), sideBefore);
}

// What: the circle blast and its release. Actions: per row, aim the row's circle skill at the
// warrior and fire. Expected: every listed unit, the warrior first on 100000, waits on its lane
// for the trigger and is hit with its own roll; the torsion cannon's blast plays on 300000 scaled
// 6 on every axis; a circle execution without an effect releases the hits with a call on 300000
// and names itself in one warning.
TEST_F(ChainExecuteTest, TheCircleBlastHitsEveryUnitOnItsLane)
{
    struct Row {
        const char* skill;
        bool effect;
    };
    for (const Row& row : {Row{"Test Circle Blast", true}, Row{"Test Circle Bare Blast", false}}) {
        SCOPED_TRACE(row.skill);
        lanes.Clear();
        auto* skill = Give(*drudge, row.skill);
        ASSERT_NE(skill, nullptr);
        const auto attack = Aimed<Attacks::Tasks::TaskSkillTorsionCannonPrepare>(skill);
        ASSERT_NE(attack, nullptr);
        const auto list = attack->GetTargetInfos();
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[0]->GetTarget(), warrior);
        std::vector<int> before;
        for (const auto& info : list) before.push_back(Health(*info->GetTarget()));
        LogCapture log;

        ASSERT_TRUE(Fire(attack));

        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto lane = LaneOf(Character(static_cast<int>(i)), {"StepWaitStep"});
            EXPECT_EQ(lane.size(), 1u) << i;
            EXPECT_LT(Health(*list[i]->GetTarget()), before[i]) << i;
        }
        EXPECT_THAT(LaneOf(LAYER::INTERACTIVE_1, {"StepWaitForNodeEvent"}), ElementsAre("StepWaitForNodeEvent Warrior Attack_Hit"));
        using Blast = Blackbox::Steps::StepVFXProjectileContainerPlay<Effects::VFXTorsionCannonHitContainer>;
        const auto blasts = lanes.Of<Blast>();
        const auto calls = LaneOf(LAYER::INTERACTIVE_1, {"StepCallMethod"});
        EXPECT_EQ(blasts.size(), row.effect ? 1u : 0u);
        EXPECT_EQ(calls.size(), row.effect ? 0u : 1u);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"gives no area effect"}), row.effect ? 0 : 1);
        if (!blasts.empty()) {
            EXPECT_EQ(blasts.front().lane, LAYER::INTERACTIVE_1);
            EXPECT_EQ(static_cast<const Blast&>(*blasts.front().step).GetScale(), std::optional<glm::vec3>(glm::vec3(6.0f)));
        }
    }
}

// What: the thirteen weapon classes, each made by its name.
// Actions: per weapon, fire its execution on the aimed warrior with its three chained units
// (the circle weapons on the warrior's disc).
// Expected: the bolts of the weapon's bolt effect, one per chained unit, from the main aim point,
// the chained unit as source, raising Attack_Hit and Attack_Hit_End; ten stray bolts of its stray
// effect raising nothing; the guns' electric effect at the main hit first and at each impact,
// the lashes' at each impact and the step lane waiting for the wielder's Attack_Hit_End; the
// circle weapons' blast on 300000 at its centre, scaled 6 but for the fire attack.
TEST_F(ChainExecuteTest, EachWeaponPlaysItsOwnEffects)
{
    using namespace Effects;
    CheckChainWeapon<VFXZephelPistolLightningContainer, VFXZephelPistolLightningFloorContainer>(
        "TaskSkillZephelPistolExecute", "zephelPistolLigthning", "zephelPistolLigthningFloor", Extra::GUN);
    CheckChainWeapon<VFXZephelRifleLightningContainer, VFXZephelRifleLightningFloorContainer>(
        "TaskSkillZephelRifleExecute", "zephelRifleLigthning", "zephelRifleLigthningFloor", Extra::GUN);
    CheckChainWeapon<VFXHeavyZephelRifleLightningContainer, VFXHeavyZephelRifleLightningFloorContainer>(
        "TaskSkillHeavyZephelRifleExecute", "heavyZephelRifleLigthning", "heavyZephelRifleLigthningFloor", Extra::GUN);
    CheckChainWeapon<VFXHeavyZephelRifleLightningContainer, VFXHeavyZephelRifleLightningFloorContainer>(
        "TaskSkillZephelScourgeExecute", "heavyZephelRifleLigthning", "heavyZephelRifleLigthningFloor", Extra::LASH);
    CheckChainWeapon<VFXHeavyZephelRifleLightningContainer, VFXHeavyZephelRifleLightningFloorContainer>(
        "TaskSkillShockGoadExecute", "heavyZephelRifleLigthning", "heavyZephelRifleLigthningFloor", Extra::LASH);
    CheckChainWeapon<VFXZorrikCarbineLightningContainer, VFXZorrikCarbineLightningFloorContainer>(
        "TaskSkillZorrikCarbineExecute", "zorrikCarbineLightningAttack", "zorrikCarbineLigthningFloor", Extra::NONE);
    CheckChainWeapon<VFXZorrikCarbineLightningContainer, VFXZorrikCarbineLightningFloorContainer>(
        "TaskSkillScorvaneBlasterOthrinExecute", "scorvaneBlasterOthrinLightningAttack", "scorvaneBlasterOthrinLigthningFloor",
        Extra::NONE);
    CheckChainWeapon<VFXNerrowShredderOverloadContainer, VFXNerrowShredderOverloadContainer>(
        "TaskSkillNerrowBlasterOverloadExecute", "nerrowShredderOverloadAttack", "nerrowShredderOverloadAttack", Extra::NONE);
    CheckChainWeapon<VFXNerrowShredderOverloadContainer, VFXNerrowShredderOverloadContainer>(
        "TaskSkillNerrowShredderOverloadExecute", "nerrowShredderOverloadAttack", "nerrowShredderOverloadAttack", Extra::NONE);
    CheckCircleWeapon<VFXTorsionCannonHitContainer>("TaskSkillTorsionCannonExecute", "torsionCannonHit", true);
    CheckCircleWeapon<VFXTorsionCannonHitContainer>("TaskSkillBrulgothTorsionCannonExecute", "torsionCannonHit", true);
    CheckCircleWeapon<VFXHeavyGravCannonHitContainer>("TaskSkillHeavyGravCannonExecute", "heavyGravCannonHit", true);
    CheckCircleWeapon<VFXFireballHitContainer>("TaskSkillOrrivaxFireAttackExecute", "fireballHit", false);
}

// What: the aiming classes by name. Actions: make each of the thirteen aims by its name.
// Expected: a chain aim each; the circle ones put the main target in its own area.
TEST_F(ChainExecuteTest, TheWeaponAimsLoadByName)
{
    for (const auto& [name, circle] : std::vector<std::pair<std::string, bool>>{
             {"TaskSkillZephelPistolPrepare", false}, {"TaskSkillZephelRiflePrepare", false}, {"TaskSkillHeavyZephelRiflePrepare", false},
             {"TaskSkillZephelScourgePrepare", false}, {"TaskSkillShockGoadPrepare", false}, {"TaskSkillZorrikCarbinePrepare", false},
             {"TaskSkillScorvaneBlasterOthrinPrepare", false}, {"TaskSkillNerrowBlasterOverloadPrepare", false},
             {"TaskSkillNerrowShredderOverloadPrepare", false}, {"TaskSkillTorsionCannonPrepare", true},
             {"TaskSkillBrulgothTorsionCannonPrepare", true}, {"TaskSkillHeavyGravCannonPrepare", true},
             {"TaskSkillOrrivaxFireAttackPrepare", true}}) {
        SCOPED_TRACE(name);
        const auto made = std::dynamic_pointer_cast<Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare>(
            UnitTurn::Tasks::SkillTaskTypes::Get().Create(name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->ChainOnTheMainTarget(), circle);
        EXPECT_EQ(dynamic_cast<Attacks::Tasks::TaskSkillAttackSingleTargetCircleAreaPrepare*>(made.get()) != nullptr, circle);
    }
}

} // namespace ChainExecuteTests
} // namespace SingleTargetTests
