/*
 * Checks the rule helpers that answer questions about units: side and kind, scanning, predicted
 * damage, the choice of attack, remaining actions, selection sounds, hit points and outlines. The
 * fixture registers three sides, builds the grids and spawns units from the content set onto them;
 * each test then compares the static helpers with a table or with worked values. The helpers read
 * shared state such as DungeonManager's list of players, so set-up fills it and tear-down clears
 * it. Many tests change a unit step by step, so their later checks depend on the earlier ones.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/BattleGridFixture.h"
#include "support/ContentUnits.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "data/BuffArmorBreaker.h"
#include "data/BuffContainer.h"
#include "data/BuffIgnoreArmor.h"
#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "data/SkillInstance.h"
#include "entities/CindralLibrary.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/INodeControllableExtension.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodeExtension.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeDrudge.h"
#include "entities/Forgewright.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilLord.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/Search.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "saves/GameplayConfig.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace NodeRulesTests {
namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::GameObject;
using Brasswick::Utils::ValueRangeInt;
using Cindral::Dungeon::Exploration::DungeonManager;
using Grids::GridNode;
using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
using Rules = INodeSkillableExtension;

// The mission's three sides, the battle room of the grid tests with the grids its grid manager
// builds, and units of the content set spawned, initialised and placed on the walking grid.
class NodeRulesTest : public BattleGridFixture {
protected:
    // Builds the world in dependency order: language and behaviour trees before any unit is
    // spawned, grids before one is fetched, and the side assets before the side objects that carry
    // them.
    void SetUp() override
    {
        BattleGridFixture::SetUp();
        // A failed ASSERT in the base only leaves the base's own SetUp, so without this check the
        // steps below would run on a half-built room.
        if (HasFatalFailure()) return;
        Brasswick::Engine::LocalizationManager::Reset();
        // Some expected texts, such as "7 damage", are English, so the language is fixed here.
        ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        units.LoadBehaviourTrees();
        // The grids must exist before GetGrid can hand out the walking grid that Spawn places
        // units on.
        BuildGrids();
        grid = manager->GetGrid(GRID::Grid_1x1);
        ASSERT_NE(grid, nullptr);

        auto* library = scene->CreateGameObject("CindralLibrary")->AddComponent<CindralLibrary>();
        library->gameplayConfig = content.Named<Cindral::Boot::GameplayConfig>("GameplayConfig_Default");
        cindral = content.Named<Player>("Player_Cindral");
        vexil = content.Named<Player>("Player_Vexil");
        kyrathi = content.Named<Player>("Player_Kyrathi");
        ASSERT_TRUE(library->gameplayConfig && cindral && vexil && kyrathi);
        // The order of this list becomes the order of DungeonManager::players. A later test erases
        // the first entry to take away the Cindral side, so cindral has to stay first.
        for (const auto& asset : {cindral, vexil, kyrathi}) {
            auto* side = scene->CreateGameObject(asset->name + " side")->AddComponent<NodePlayer>();
            side->GetNodePlayerData()->player = asset;
            DungeonManager::players.push_back(side);
            // Kept so that a test can reach a side's record, for instance to give it tactical
            // points.
            sides[asset] = side;
        }
        // Drops what set-up logged, so that the log starts empty for the test itself.
        log.entries.clear();
    }

    // Units go first, while the scene and grid they stand on still exist; the shared static state
    // follows, and the base takes the room down after that.
    void TearDown() override
    {
        units.Clear();
        DungeonManager::players.clear();
        Brasswick::Engine::Random::ResetSource();
        Cindral::Config::Search::Clear();
        BattleGridFixture::TearDown();
        Brasswick::Engine::LocalizationManager::Reset();
    }

    // E is the entity class and D its definition class. The side is passed separately from the
    // definition, so a Vexil warrior can be fielded for the Cindral side, as the duellist tests
    // do.
    template <class E, class D>
    auto* Spawn(const std::string& definition, const std::string& name, int x, int z, const std::shared_ptr<Player>& side)
    {
        SCOPED_TRACE(definition);
        return units.Spawn<E>(*app, content.Named<D>(definition), name, grid->GetNode(x, z), side);
    }
    NodeVexilWarrior* Warrior(const std::string& definition, const std::string& name, int x, int z,
                              const std::shared_ptr<Player>& side)
    {
        return Spawn<VexilWarrior, VexilWarriorDataBase>(definition, name, x, z, side);
    }
    // A bare object of kind T beside its Node.
    template <class T>
    T* Make(const std::string& name)
    {
        // The object gets no entity, no grid cell and no side. A test that needs a side sets it
        // afterwards with SetPlayer.
        GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Node>();
        return object->AddComponent<T>();
    }
    // Matches on the name of the skill's definition and passes over skills without one. A missing
    // name is reported as a failure and gives null.
    static std::shared_ptr<Data::ISkill> Named(INodeSkillable& unit, const std::string& name)
    {
        for (const auto& skill : unit.GetSkills().GetAllSkills()) {
            if (skill->GetRefSkill() && skill->GetRefSkill()->name == name) return skill;
        }
        ADD_FAILURE() << "no skill " << name;
        return nullptr;
    }
    // Keeps order and length, with "<null>" for an empty entry, so a whole list can be compared at
    // once.
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<Data::ISkill>>& skills)
    {
        std::vector<std::string> names;
        for (const auto& skill : skills) names.push_back(skill ? skill->GetRefSkill()->name : "<null>");
        return names;
    }
    // Enters the main range and leaves it again, so the unit counts as scanned while no longer
    // being in range.
    static void Scan(INodeDestroyable& unit)
    {
        unit.SetInMainLumivellRange(true);
        unit.SetInMainLumivellRange(false);
    }

    GameContent content;
    ContentUnits units;
    // Borrowed from the grid manager and fetched again for each test.
    const Grids::Grid* grid = nullptr;
    std::shared_ptr<Player> cindral;
    std::shared_ptr<Player> vexil;
    std::shared_ptr<Player> kyrathi;
    std::map<std::shared_ptr<Player>, NodePlayer*> sides;
    // Keeps equipment alive for the test, because skills are initialised with a plain pointer to
    // it.
    std::vector<std::shared_ptr<Data::IEquipment>> items;
};

// Adds nothing to the lord; only its exact class differs. The kind test expects it not to count as
// a lord, which a plain dynamic_cast would get wrong.
class LordVariant : public NodeVexilLord {};

// Each row of the table runs through every side and kind question, so a helper that answers yes
// too widely fails on the other rows. The player list is then cut down to show that the side
// answers depend on it.
TEST_F(NodeRulesTest, SideAndKindAnswersComeFromTheMissionsSidesAndTheExactClass)
{
    NodeDrudge* drudge = Spawn<Drudge, DrudgeDataBase>("Troop_Drudge", "Drudge", 2, 2, cindral);
    NodeVexilWarrior* warrior = Warrior("Vexil Warrior", "Warrior", 4, 2, vexil);
    NodeKyrathiForgewright* rival = Make<NodeKyrathiForgewright>("Rival");
    // Objects from Make belong to no side until they are given one, unlike spawned units, which
    // get theirs from Spawn.
    rival->SetPlayer(kyrathi);
    auto* commander = Make<NodeForgewright>("Commander");
    commander->SetPlayer(cindral);
    // The flags are the expected answers, in the order cindral, vexil, kyrathi, troop,
    // forgewright, kyrathiForgewright, boss, lord, warning.
    struct Case {
        const char* what;
        INode* node;
        bool cindral, vexil, kyrathi, troop, forgewright, kyrathiForgewright, boss, lord, warning;
    };
    // The boss, the lords, the turrets and the fireball are never given a side, so their three
    // side columns are false even where the class name suggests one.
    const Case cases[] = {
        {"no node", nullptr, false, false, false, false, false, false, false, false, false},
        {"a troop of the player", drudge, true, false, false, true, false, false, false, false, false},
        {"an enemy warrior", warrior, false, true, false, false, false, false, false, false, false},
        {"the player's commander", commander, true, false, false, false, true, false, false, false, false},
        {"the rival commander", rival, false, false, true, false, false, true, false, false, false},
        {"the rival boss", Make<NodeKyrathiBoss>("Boss"), false, false, false, false, false, false, true, false, false},
        {"a lord", Make<NodeVexilLord>("Lord"), false, false, false, false, false, false, false, true, false},
        {"a lord of a kind of its own", Make<NodeVexilLordAshbarad>("Ashbarad"), false, false, false, false, false,
         false, false, false, false},
        {"a lord subclass", Make<LordVariant>("Variant"), false, false, false, false, false, false, false, false, false},
        {"a turret", Make<NodeVexilTurret>("Turret"), false, false, false, false, false, false, false, false, true},
        {"a cross turret", Make<NodeVexilTurretCross>("Cross"), false, false, false, false, false, false, false, false,
         true},
        {"a static fireball", Make<NodeVexilOrrivaxFireballStatic>("Fireball"), false, false, false, false, false,
         false, false, false, true},
    };
    for (const Case& c : cases) {
        // A null node stays null through the cast, so the first row also checks that the player
        // helpers accept null.
        const auto* member = dynamic_cast<const INodePlayer*>(c.node);
        EXPECT_EQ(INodeExtensions::IsCindral(c.node), c.cindral) << c.what;
        EXPECT_EQ(INodePlayerExtensions::IsCindral(member), c.cindral) << c.what;
        EXPECT_EQ(INodePlayerExtensions::IsVexil(member), c.vexil) << c.what;
        EXPECT_EQ(INodePlayerExtensions::IsKyrathi(member), c.kyrathi) << c.what;
        // Scannable has no column of its own: it must be true exactly for the two enemy sides.
        EXPECT_EQ(INodePlayerExtensions::IsScannable(member), c.vexil || c.kyrathi) << c.what;
        EXPECT_EQ(INodeExtensions::IsTroop(c.node), c.troop) << c.what;
        EXPECT_FALSE(INodeExtensions::IsHalvanni(c.node)) << c.what << ": no soldier among them";
        EXPECT_EQ(INodeExtensions::IsForgewright(c.node), c.forgewright) << c.what;
        EXPECT_EQ(INodeExtensions::IsKyrathiForgewright(c.node), c.kyrathiForgewright) << c.what;
        EXPECT_EQ(INodeExtensions::IsKyrathiBoss(c.node), c.boss) << c.what;
        EXPECT_EQ(INodeExtensions::IsVexilLord(c.node), c.lord) << c.what;
        EXPECT_EQ(INodeExtensions::IsWarningNode(c.node), c.warning) << c.what;
    }

    // The side must be the mission's first of its faction type: without it, nobody is of it.
    DungeonManager::players.erase(DungeonManager::players.begin());
    // The erased entry was the Cindral side. The drudge still carries that side, yet the answer
    // turns false, while the Vexil side is still listed and its warrior unaffected.
    EXPECT_FALSE(INodeExtensions::IsCindral(drudge));
    EXPECT_TRUE(INodePlayerExtensions::IsVexil(warrior));
    // With an empty list, neither the Vexil nor the scannable question can be answered with yes.
    DungeonManager::players.clear();
    EXPECT_FALSE(INodePlayerExtensions::IsVexil(warrior));
    EXPECT_FALSE(INodePlayerExtensions::IsScannable(rival));
}

// Follows one enemy through its states: never in range, in a weak range, then in and out of a main
// range. Only the last makes it scanned.
TEST_F(NodeRulesTest, EnemiesAreScannedOnceTheyWereInAMainDataNetRange)
{
    NodeDrudge* drudge = Spawn<Drudge, DrudgeDataBase>("Troop_Drudge", "Drudge", 2, 2, cindral);
    NodeVexilWarrior* warrior = Warrior("Vexil Warrior", "Warrior", 4, 2, vexil);
    EXPECT_FALSE(INodeDestroyableExtensions::IsScanned(nullptr));
    // The player's own unit counts as scanned without ever having been in a range.
    EXPECT_TRUE(INodeDestroyableExtensions::IsScanned(drudge));
    EXPECT_FALSE(INodeDestroyableExtensions::IsScanned(warrior));
    warrior->SetInWeakLumivellRange(true);
    EXPECT_FALSE(INodeDestroyableExtensions::IsScanned(warrior)) << "a weak range does not scan";
    Scan(*warrior);
    EXPECT_TRUE(INodeDestroyableExtensions::IsScanned(warrior)) << "still scanned after leaving the range";
}

// The predictions and their texts on an enemy with 5 physical and 3 energy armour.
TEST_F(NodeRulesTest, PredictedDamagesFollowScanningArmourAndType)
{
    NodeVexilWarrior* scanned = Warrior("Vexil Warrior", "Scanned", 4, 2, vexil);
    NodeVexilWarrior* unscanned = Warrior("Vexil Warrior", "Unscanned", 6, 2, vexil);
    Scan(*scanned);
    // The table's numbers are worked out from these three values, so a change in the content set
    // stops the test here and not in a confusing row below.
    ASSERT_EQ(scanned->GetLife()->Get(EntityLife::TYPE::ARMOR_PHYSICAL), 5);
    ASSERT_EQ(scanned->GetLife()->Get(EntityLife::TYPE::ARMOR_ENERGETIC), 3);
    ASSERT_EQ(scanned->GetLife()->Get(EntityLife::TYPE::HEALTH), 14);
    // Armour is taken off both ends and the result stops at zero: 4-6 against 5 physical gives -1
    // and 1, so 0-1; against 3 energy it gives 1-3. Ends given as 9 and 7 become 4 and 2 and come
    // out sorted as 2-4. Equal ends are written as one number.
    const struct {
        const char* what;
        INodeDestroyable* target;
        DAMAGE_TYPE type;
        ValueRangeInt value;
        std::optional<std::pair<int, int>> expected;
        const char* text;
    } cases[] = {
        {"physical armour takes 5 off each end", scanned, DAMAGE_TYPE::HEALTH_PHYSICAL, {4, 6}, {{0, 1}}, "0-1"},
        {"energy armour takes 3", scanned, DAMAGE_TYPE::HEALTH_ENERGETIC, {4, 6}, {{1, 3}}, "1-3"},
        {"health damage ignores armour", scanned, DAMAGE_TYPE::HEALTH, {4, 6}, {{4, 6}}, "4-6"},
        {"armour damage is not reduced", scanned, DAMAGE_TYPE::PHYSICAL, {5, 5}, {{5, 5}}, "5"},
        {"ends authored in reverse", scanned, DAMAGE_TYPE::HEALTH_PHYSICAL, {9, 7}, {{2, 4}}, "2-4"},
        {"unscanned: unknown", unscanned, DAMAGE_TYPE::HEALTH_PHYSICAL, {4, 6}, std::nullopt, "?"},
        {"unscanned armour damage: unknown", unscanned, DAMAGE_TYPE::ALL, {4, 6}, std::nullopt, "?"},
        {"health damage even unscanned", unscanned, DAMAGE_TYPE::HEALTH, {4, 6}, {{4, 6}}, "4-6"},
        {"no target", nullptr, DAMAGE_TYPE::HEALTH_PHYSICAL, {4, 6}, std::nullopt, "?"},
    };
    for (const auto& c : cases) {
        const auto predicted = INodeDestroyableExtensions::GetPredictedDamages(c.target, c.type, c.value);
        // Stops before the ends are read, since an unknown prediction has no value to dereference.
        ASSERT_EQ(predicted.has_value(), c.expected.has_value()) << c.what;
        if (predicted) {
            EXPECT_EQ(predicted->Min(), c.expected->first) << c.what;
            EXPECT_EQ(predicted->Max(), c.expected->second) << c.what;
        }
        // An unknown prediction is written as "?", and so is a missing target.
        EXPECT_EQ(INodeDestroyableExtensions::GetPredictedDamagesText(c.target, predicted), c.text) << c.what;

        // The overload that takes a skill's value object must agree with the one that takes the
        // plain range, in both presence and text.
        const Data::SkillBehaviourTargetInfoValue value(c.value, c.type);
        const auto viaValue = INodeDestroyableExtensions::GetPredictedDamages(c.target, c.type, &value);
        ASSERT_EQ(viaValue.has_value(), predicted.has_value()) << c.what;
        if (viaValue) { EXPECT_EQ(viaValue->GetText(), predicted->GetText()) << c.what; }
    }
    // Without a value object there is no prediction, even for plain health damage on a scanned
    // target.
    EXPECT_FALSE(INodeDestroyableExtensions::GetPredictedDamages(scanned, DAMAGE_TYPE::HEALTH, nullptr).has_value());

    // Death: the least damage against the current health (14), only on a scanned target.
    const struct {
        // The lower end decides: 14-20 kills a unit with 14 health, while 13-20 does not, because
        // the hit may fall short. A missing range or an unscanned target never predicts a death,
        // not even with 30 damage.
        INodeDestroyable* target;
        std::optional<ValueRangeInt> range;
        bool dies;
    } deaths[] = {{scanned, ValueRangeInt{14, 20}, true},  {scanned, ValueRangeInt{13, 20}, false},
                  {scanned, std::nullopt, false},          {unscanned, ValueRangeInt{30, 30}, false},
                  {nullptr, ValueRangeInt{30, 30}, false}};
    for (const auto& d : deaths) {
        EXPECT_EQ(INodeDestroyableExtensions::GetPredictedDeath(d.target, d.range), d.dies)
            << (d.range ? d.range->GetText() : "none");
    }

    // The dealt text names the total on a scanned target whatever the hit; else it is unknown.
    EXPECT_EQ(INodeDestroyableExtensions::GetDamages(scanned, nullptr, 7), "7 damage");
    // The total is known to the caller, but the text still hides it while the target is unscanned.
    EXPECT_EQ(INodeDestroyableExtensions::GetDamages(unscanned, nullptr, 7), "?");
}

// Size and walking are tested separately: the broad warrior walks but covers 2x2 cells, and the
// fireball covers one cell but does not walk.
TEST_F(NodeRulesTest, OnlyOneCellUnitsThatWalkArePushedBack)
{
    NodeVexilWarrior* single = Warrior("Vexil Warrior", "Single", 4, 2, vexil);
    NodeVexilWarrior* broad = Warrior("Vexil Warrior Broad", "Broad", 6, 2, vexil);
    // Makes sure the broad warrior really is a two-cell unit, so the refusal below tests its size.
    ASSERT_EQ(broad->GetSize(), 2);
    EXPECT_TRUE(INodeDestroyableExtensions::CanBePushedBack(single));
    EXPECT_FALSE(INodeDestroyableExtensions::CanBePushedBack(broad));
    EXPECT_FALSE(INodeDestroyableExtensions::CanBePushedBack(Make<NodeVexilOrrivaxFireballStatic>("Fireball")))
        << "a 1-cell object that does not walk";
    EXPECT_FALSE(INodeDestroyableExtensions::CanBePushedBack(nullptr));
}

// What is tested: the choice of a duellist's base attack on one enemy.
// Actions: for each set of skills let through the filter, the best attack on a target 3 cells away.
// End state: the highest average predicted damage wins, on a tie the one met first (enabled
// skills are read from the last enabled); the outputs are the winner's.
TEST_F(NodeRulesTest, TheBestBaseAttackHasTheHighestAveragePredictedDamage)
{
    // The duellist stands for the Cindral side, which makes the two Vexil units its enemies. From
    // (10,2), both (13,2) and (10,5) are 3 cells away in a straight line.
    NodeVexilWarrior* duellist = Warrior("Vexil Warrior Duellist", "Duellist", 10, 2, cindral);
    NodeVexilWarrior* target = Warrior("Vexil Warrior Duellist", "Target", 13, 2, vexil);
    NodeVexilWarrior* unscanned = Warrior("Vexil Warrior Duellist", "Unscanned", 10, 5, vexil);
    // Only the first target is scanned, so the same skill can be scored with armour on one enemy
    // and without it on the other.
    Scan(*target);
    // The average of the range decides. Lunge with 5-7 averages 6 and beats Feint with 3-5, which
    // averages 4; Bash with 8-10 averages 9 and beats Lunge. Hack loses to Feint on the scanned
    // target, but on the unscanned one its raw 4-6 averages 5 and wins.
    const struct {
        const char* what;
        std::set<std::string> allowed;
        INodeDestroyable* on;
        const char* best;
        int min, max;
    } cases[] = {
        {"averages 5 and 5: the later enabled", {"Duel Cut", "Duel Thrust"}, target, "Duel Thrust", 5, 5},
        {"averages 4 and 6: the second", {"Duel Feint", "Duel Lunge"}, target, "Duel Lunge", 5, 7},
        {"no base-attack tag", {"Duel Kick", "Duel Feint"}, target, "Duel Feint", 3, 5},
        {"a task that does not attack", {"Duel Shout", "Duel Feint"}, target, "Duel Feint", 3, 5},
        {"the custom damage counts, not the rule's", {"Duel Bash", "Duel Lunge"}, target, "Duel Bash", 8, 10},
        {"the armour of a scanned target counts", {"Duel Hack", "Duel Feint"}, target, "Duel Feint", 3, 5},
        {"an unscanned target scores the raw damage", {"Duel Hack", "Duel Feint"}, unscanned, "Duel Hack", 4, 6},
        {"a target out of the rule's reach", {"Duel Reach", "Duel Feint"}, target, "Duel Feint", 3, 5},
        {"nothing qualifies", {"Duel Kick", "Duel Shout", "Duel Reach"}, target, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Grids::TargetDestroyableInfo> info;
        // Both start at -1, a value no row expects, so the 0 and 0 of the last row prove that the
        // outputs are written even when nothing is found.
        int min = -1;
        int max = -1;
        // Lets through only the skills named in the row, which limits each contest to the two or
        // three that matter.
        const auto filter = [&](const Data::ISkill& skill) { return c.allowed.contains(skill.GetRefSkill()->name); };
        const auto best = Rules::GetBestBaseAttackOn(duellist, c.on, info, min, max, filter);
        EXPECT_EQ(best ? best->GetRefSkill()->name : std::string("<none>"), c.best ? c.best : "<none>") << c.what;
        EXPECT_EQ(min, c.min) << c.what;
        EXPECT_EQ(max, c.max) << c.what;
        // Without a winner the target info must be empty as well, and there is nothing further to
        // compare.
        if (!best) {
            EXPECT_EQ(info, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(info, nullptr) << c.what;
        EXPECT_EQ(info->GetTarget(), c.on) << c.what;
        // The shorter overload leaves out the damage outputs and must pick the same skill object.
        std::shared_ptr<Grids::TargetDestroyableInfo> shortInfo;
        EXPECT_EQ(Rules::GetBestBaseAttackOn(duellist, c.on, shortInfo, filter), best) << c.what;
    }

    // The search is limited to the target: an enemy nearer than the target is never the result.
    NodeVexilWarrior* nearer = Warrior("Vexil Warrior Duellist", "Nearer", 9, 2, vexil);
    // The nearer enemy stands 1 cell away and the target 3. Without a filter all the base attacks
    // compete, yet the info must still name the target.
    std::shared_ptr<Grids::TargetDestroyableInfo> info;
    ASSERT_NE(Rules::GetBestBaseAttackOn(duellist, target, info), nullptr);
    EXPECT_EQ(info->GetTarget(), target);
    (void)nearer;

    // The first met from the last enabled.
    EXPECT_EQ(Rules::GetFirstSkillBaseAttack(duellist)->GetRefSkill()->name, "Duel Reach");
    // This question takes no target, so Duel Reach was the answer above although it cannot reach
    // the target 3 cells away. Once disabled, it gives way to the next one.
    duellist->GetSkills().Disable(Named(*duellist, "Duel Reach"));
    EXPECT_EQ(Rules::GetFirstSkillBaseAttack(duellist)->GetRefSkill()->name, "Duel Bash") << "enabled skills only";
    // Death comes last, since no skill can be chosen afterwards.
    duellist->GetLife()->Set(EntityLife::TYPE::HEALTH, 0);
    EXPECT_EQ(Rules::GetFirstSkillBaseAttack(duellist), nullptr) << "dead";
    EXPECT_EQ(Rules::GetBestBaseAttackOn(duellist, target, info), nullptr) << "dead";
    // The info still held the target of the search above, so this shows that a failed search
    // empties it.
    EXPECT_EQ(info, nullptr);
}

// Adds nothing to the breaker. Unlike the lord, a derived breaker is expected to count.
class BreakerVariant : public Data::BuffArmorBreaker {};

// Adds buffs one after another and never takes them off, so each expected total builds on the one
// before it.
TEST_F(NodeRulesTest, ArmourRulesReadHeldBuffsAndTheSkillsBeforeAttackBuffs)
{
    NodeVexilWarrior* duellist = Warrior("Vexil Warrior Duellist", "Duellist", 10, 2, cindral);
    const auto hack = Named(*duellist, "Duel Hack");
    const auto cut = Named(*duellist, "Duel Cut");
    // Returns whether armour is broken together with both amounts. They start at -1, so a helper
    // that leaves them unwritten would fail the comparison with 0.
    const auto breaking = [&](const std::shared_ptr<Data::ISkill>& skill) {
        int physical = -1;
        int energy = -1;
        const bool breaks = Rules::GetBreakingArmor(duellist, skill.get(), physical, energy);
        return std::tuple{breaks, physical, energy};
    };
    EXPECT_EQ(breaking(cut), std::tuple(false, 0, 0));
    EXPECT_EQ(breaking(hack), std::tuple(true, 2, 0)) << "the skill's own breaker";
    // Overload and Sunder together lower physical armour by 2 and energy armour by 3. With Hack's
    // own 2 and 0 that makes 4 and 3.
    duellist->GetBuffs().Add(content.Named<Data::BuffArmorBreaker>("BuffArmorBreaker_Overload"));
    duellist->GetBuffs().Add(content.Named<Data::BuffArmorBreaker>("BuffArmorBreaker_Sunder"));
    EXPECT_EQ(breaking(cut), std::tuple(true, 2, 3)) << "held breakers";
    EXPECT_EQ(breaking(hack), std::tuple(true, 4, 3)) << "both";
    // Without a skill only the held buffs count, which gives the same 2 and 3 as for Cut, a skill
    // with no breaker of its own.
    EXPECT_EQ(breaking(nullptr), std::tuple(true, 2, 3));
    // Kinds derived from the breaker count, held or given before the attack.
    auto variant = std::make_shared<BreakerVariant>();
    variant->physicalDecrease = 1;
    variant->energyDecrease = 1;
    // The variant is counted twice, once as a held buff and once through the skill's list below: 4
    // + 1 + 1 physical and 3 + 1 + 1 energy give 6 and 5.
    duellist->GetBuffs().Add(variant);
    hack->Get<Data::SkillBehaviourOwnerBuffableBeforeAttack>()->buffs.push_back(variant);
    EXPECT_EQ(breaking(hack), std::tuple(true, 6, 5));

    // Plain health damage passes armour anyway. The piercing buff adds only the physical and
    // energetic health types; random health damage and damage to the armour itself stay as they
    // were.
    const struct {
        DAMAGE_TYPE type;
        bool plain, piercing;
    } cases[] = {
        {DAMAGE_TYPE::HEALTH, true, true},
        {DAMAGE_TYPE::HEALTH_PHYSICAL, false, true},
        {DAMAGE_TYPE::HEALTH_ENERGETIC, false, true},
        {DAMAGE_TYPE::HEALTH_RANDOM, false, false},
        {DAMAGE_TYPE::PHYSICAL, false, false},
        {DAMAGE_TYPE::ALL, false, false},
    };
    // The run without piercing must come first, because the buff stays on the duellist once added.
    for (bool piercing : {false, true}) {
        if (piercing) duellist->GetBuffs().Add(content.Named<Data::BuffIgnoreArmor>("BuffIgnoreArmor_Piercing"));
        for (const auto& c : cases) {
            // The breakers from above are still held, so the false entries in the plain column
            // also show that breaking armour does not count as ignoring it.
            EXPECT_EQ(Rules::IsIgnoringArmor(duellist, cut.get(), c.type), piercing ? c.piercing : c.plain)
                << static_cast<int>(c.type) << (piercing ? " piercing" : "");
        }
    }
}

// Ties skills to items and checks which are listed and in what order. The result mixes two orders:
// the kind of weapon first, and within a kind the order in which enabled skills are read.
TEST_F(NodeRulesTest, MainSkillsAreMeleeWeaponsFirstThenRanged)
{
    NodeVexilWarrior* duellist = Warrior("Vexil Warrior Duellist", "Duellist", 10, 2, cindral);
    // The fixture's list owns the new instance, and the returned pointer is only borrowed.
    const auto item = [&](const std::string& name) {
        auto asset = content.Named<Data::Equipment>(name);
        EXPECT_NE(asset, nullptr) << name;
        auto made = std::make_shared<Data::EquipmentInstance>(asset, false);
        items.push_back(made);
        return made.get();
    };
    Data::IEquipment* glaive = item("Ember Glaive");
    Data::IEquipment* charge = item("Duel Sling");
    Data::IEquipment* plain = item("Warrior Glaive");
    // Cut has the Ember Glaive and comes first. Lunge and Thrust share the Duel Sling and follow,
    // Lunge ahead because it was enabled later. Feint with the Warrior Glaive is not listed.
    const struct {
        const char* skill;
        Data::IEquipment* item;
    } fitted[] = {{"Duel Thrust", charge}, {"Duel Cut", glaive}, {"Duel Feint", plain},
                  {"Duel Lunge", charge},  {"Duel Hack", glaive}};
    for (const auto& f : fitted) Named(*duellist, f.skill)->Initialize(f.item, duellist);
    // Hack holds the same glaive as Cut, so only being disabled keeps it out of the list.
    duellist->GetSkills().Disable(Named(*duellist, "Duel Hack"));
    EXPECT_EQ(Names(Rules::GetMainSkills(duellist)),
              (std::vector<std::string>{"Duel Cut", "Duel Lunge", "Duel Thrust"}))
        << "each kind in the order the enabled skills are read, from the last enabled";
    // No unit gives an empty list.
    EXPECT_TRUE(Rules::GetMainSkills(nullptr).empty());
}

// Movement range 3: with no usable skill but the move, the unit is done once no more than one
// cell of movement is left, unless its side still holds tactical points.
TEST_F(NodeRulesTest, AUnitHasNoMoreActionWhenOnlyAShortMoveIsLeft)
{
    // The duellist has attacks and the runner has nothing but its move, so between them they cover
    // both ways of still having something to do.
    NodeVexilWarrior* duellist = Warrior("Vexil Warrior Duellist", "Duellist", 10, 2, vexil);
    NodeVexilWarrior* runner = Warrior("Vexil Warrior Runner", "Runner", 12, 2, vexil);
    // Skipping the move does not matter here, since the attacks alone keep the unit going.
    EXPECT_FALSE(Rules::HasNoMoreAction(duellist, true)) << "an attack is still usable";
    EXPECT_FALSE(Rules::GetExecutableSkills(duellist).empty());

    const auto move = runner->GetSkills().GetSkillMove();
    ASSERT_NE(move, nullptr);
    // Makes sure that the move is the runner's only usable skill, so the cases below depend on
    // movement and points alone.
    EXPECT_EQ(Names(Rules::GetExecutableSkills(runner)), std::vector<std::string>{"Stride"});
    // Of 3 cells, 1 used leaves 2 and the unit goes on; 2 used leaves 1 and it is done, unless its
    // side has a tactical point. When the move is skipped, neither the 2 cells left nor a point
    // keeps it going.
    const struct {
        float used;
        int tacticalPoints;
        bool skipMove;
        bool done;
    } cases[] = {
        {0.0f, 0, false, false}, {1.0f, 0, false, false}, {2.0f, 0, false, true}, {3.0f, 0, false, true},
        {2.0f, 1, false, false}, {1.0f, 0, true, true},   {1.0f, 1, true, true},
    };
    for (const auto& c : cases) {
        // The move's use count holds the distance already walked, and the remaining movement
        // follows from it.
        move->GetData()->nbUse = c.used;
        // Tactical points belong to the side and not to the unit, so they are set on the side's
        // record.
        sides.at(vexil)->GetNodePlayerData()->tacticalPoint = c.tacticalPoints;
        EXPECT_EQ(Rules::HasNoMoreAction(runner, c.skipMove), c.done)
            << c.used << " used, " << c.tacticalPoints << " points" << (c.skipMove ? ", move skipped" : "");
    }
    // Full movement is restored, and the side still has the point from the last case, so only the
    // missing move skill can explain the answer.
    move->GetData()->nbUse = 0.0f;
    runner->GetSkills().Disable(move);
    EXPECT_TRUE(Rules::HasNoMoreAction(runner, false)) << "no move skill";

    // The duellist had usable attacks at the start of this test, so its empty list now comes from
    // its death alone.
    duellist->GetLife()->Set(EntityLife::TYPE::HEALTH, 0);
    EXPECT_TRUE(Rules::GetExecutableSkills(duellist).empty()) << "dead";
    EXPECT_TRUE(Rules::HasNoMoreAction(duellist, false));
}

// Covers two values that a unit's node looks up through its entity, each with the answer for a
// missing unit and for an entity that has nothing to give.
TEST_F(NodeRulesTest, SelectionSoundAndDeploymentCostComeFromTheEntity)
{
    NodeVexilWarrior* duellist = Warrior("Vexil Warrior Duellist", "Duellist", 10, 2, cindral);
    NodeVexilWarrior* plain = Warrior("Vexil Warrior", "Plain", 12, 2, vexil);
    NodeDrudge* drudge = Spawn<Drudge, DrudgeDataBase>("Troop_Drudge", "Drudge", 2, 2, cindral);
    EXPECT_EQ(INodeControllableExtension::GetSfxSelection(duellist), "event:/Units/VexilWarrior/Select");
    // An empty text in the definition is reported as no sound, so callers need not test for an
    // empty event path.
    EXPECT_EQ(INodeControllableExtension::GetSfxSelection(plain), std::nullopt) << "an empty text";
    EXPECT_EQ(INodeControllableExtension::GetSfxSelection(nullptr), std::nullopt);
    // The referenced definition, not the entity's copy.
    auto* entity = dynamic_cast<VexilWarrior*>(duellist->GetEntity());
    ASSERT_NE(entity, nullptr);
    ASSERT_NE(entity->baseData, nullptr);
    // The copy and the definition must be two objects; otherwise the change below would alter both
    // and the check would prove nothing.
    ASSERT_NE(entity->baseData, entity->GetRefData());
    // Only the entity's copy is changed, and the sound must stay that of the definition.
    entity->baseData->sfxSelection = "event:/Copy";
    EXPECT_EQ(INodeControllableExtension::GetSfxSelection(duellist), "event:/Units/VexilWarrior/Select");

    const auto* troop = dynamic_cast<const IEntityCindral*>(drudge->GetEntity());
    ASSERT_NE(troop, nullptr);
    // Compared with the entity's own answer and not with a fixed number, so a new cost in the
    // content does not break this.
    EXPECT_EQ(INodeControllableExtension::GetDeploymentCognitionCost(drudge), troop->GetCognitionDeploymentCost());
    // The duellist fights for the Cindral side, so it is the class of the entity that decides the
    // cost and not the side.
    EXPECT_EQ(INodeControllableExtension::GetDeploymentCognitionCost(duellist), 0) << "not a player-side entity";
    EXPECT_EQ(INodeControllableExtension::GetDeploymentCognitionCost(nullptr), 0);
}

// The troop and soldier answers come from the player-side entity: a Halvanni ranger is both, a
// drudge only a troop, and an enemy ravager, a troop to its own definition, neither.
TEST_F(NodeRulesTest, TroopAndSoldierAnswersAskThePlayerSideEntity)
{
    // The nodes are spawned while the table is built, each on a cell of its own in row 2.
    const struct {
        const char* what;
        INode* node;
        bool troop;
        bool halvanni;
    } cases[] = {
        {"a ranger", Spawn<HalvanniRanger, HalvanniRangerDataBase>("Troop_HalvanniRanger", "Ranger", 2, 2, cindral), true,
         true},
        {"a drudge", Spawn<Drudge, DrudgeDataBase>("Troop_Drudge", "Drudge", 3, 2, cindral), true, false},
        {"an enemy ravager", Spawn<VexilRavager, VexilRavagerDataBase>("VexilRavager_Default", "Ravager", 4, 2, vexil),
         false, false},
    };
    for (const auto& c : cases) {
        // A null node would answer false to both questions, so a failed spawn could pass for the
        // ravager's row without this check.
        ASSERT_NE(c.node, nullptr) << c.what;
        EXPECT_EQ(INodeExtensions::IsTroop(c.node), c.troop) << c.what;
        EXPECT_EQ(INodeExtensions::IsHalvanni(c.node), c.halvanni) << c.what;
    }
    // The ravager is the third row. The question is put to its entity directly, to show that the
    // helper's no does not come from the definition.
    const auto* ravager = dynamic_cast<const INodeControllable*>(cases[2].node);
    ASSERT_NE(ravager, nullptr);
    EXPECT_TRUE(ravager->GetEntity()->IsTroop()) << "its definition's answer differs";
}

// A commander's selection sound is its identity's, read through its persistent record; an
// identity without one gives none.
TEST_F(NodeRulesTest, ACommanderSoundsLikeItsIdentity)
{
    auto record = std::make_shared<::Cindral::Hub::ForgewrightData>();
    record->info = content.Named<::Cindral::Hub::ForgewrightInfo>("ForgewrightInfo_Frost");
    // Checked before use, since a missing identity would otherwise look like one without a sound.
    ASSERT_NE(record->info, nullptr);
    auto commander = std::make_shared<Forgewright>();
    commander->data = record;
    commander->RefData(content.Named<ForgewrightDataBase>("Forgewright_Aldren"));
    // Spawning is a routine that runs over several steps. The loop ticks the application between
    // them until the routine ends, and only then is the node component asked for.
    auto routine = static_cast<IEntity&>(*commander).Spawn();
    while (routine.MoveNext()) app->Tick();
    // Hands the commander to the fixture's units, whose Clear runs at tear-down.
    units.Keep(commander);
    NodeForgewright* unit = commander->GetNodeComponent();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(INodeControllableExtension::GetSfxSelection(unit), "event:/Units/Forgewright/SelectFrost");
    // Only the record changes and the spawned commander is not touched, so a sound remembered from
    // the spawn would fail here.
    record->info = content.Named<::Cindral::Hub::ForgewrightInfo>("ForgewrightInfo_Ember");
    EXPECT_EQ(INodeControllableExtension::GetSfxSelection(unit), "event:/Units/Forgewright/SelectEmber")
        << "it follows the record";
    // A freshly made identity has no sound text, and that must come out as none and not as an
    // empty string.
    auto silent = std::make_shared<::Cindral::Hub::ForgewrightInfo>();
    record->info = silent;
    EXPECT_EQ(INodeControllableExtension::GetSfxSelection(unit), std::nullopt) << "an empty text";
}

// Compares the four generated points with worked corners for a one-cell and a two-cell unit, then
// checks that the public lookup finds them too.
TEST_F(NodeRulesTest, HitPointsSitAtTheFootprintCornersAroundTheCentre)
{
    // d is the distance from the centre to a corner along each axis, and centre is how far the
    // footprint's middle lies from the unit's origin. For the broad warrior, 0.5 with 0.8 puts the
    // corners at -0.3 and 1.3.
    const struct {
        const char* definition;
        float d;
        float centre;
    } cases[] = {{"Vexil Warrior", 0.3f, 0.0f}, {"Vexil Warrior Broad", 0.8f, 0.5f}};
    // The units stand at x 2 and 6, which leaves room for the broad one.
    int x = 2;
    for (const auto& c : cases) {
        NodeVexilWarrior* unit = Warrior(c.definition, c.definition, x, 7, vexil);
        x += 4;
        GameObject* object = unit->GetGameObject();
        const char* names[] = {"POINT_HIT_200", "POINT_HIT_201", "POINT_HIT_202", "POINT_HIT_203"};
        // The order runs round the square from the low corner and must match the names:
        // POINT_HIT_200 is low x and low z, POINT_HIT_202 high x and high z.
        const glm::vec3 corners[] = {{-c.d, 1.1f, -c.d}, {c.d, 1.1f, -c.d}, {c.d, 1.1f, c.d}, {-c.d, 1.1f, c.d}};
        for (int i = 0; i < 4; ++i) {
            GameObject* point = object->FindChild(names[i]);
            ASSERT_NE(point, nullptr) << c.definition << " " << names[i];
            const glm::vec3 expected = corners[i] + glm::vec3(c.centre, 0.0f, c.centre);
            // Positions are read relative to the unit, so the cell it stands on plays no part.
            const glm::vec3 local = point->GetTransform().LocalPosition();
            EXPECT_NEAR(local.x, expected.x, 1e-5f) << c.definition << " " << names[i];
            EXPECT_NEAR(local.y, expected.y, 1e-5f) << c.definition << " " << names[i];
            EXPECT_NEAR(local.z, expected.z, 1e-5f) << c.definition << " " << names[i];
        }
        // Collected by name, so the order does not matter and further hit points on the unit are
        // allowed.
        std::set<std::string> found;
        for (GameObject* point : NodeUtils::GetHitPoints(*unit)) found.insert(point->Name());
        for (const char* name : names) EXPECT_TRUE(found.contains(name)) << c.definition << " " << name;
    }
}

// A grid entity that counts its despawns.
class Counted : public Node {
public:
    // Counts first and then hands on to the base, so the node still despawns as an ordinary one
    // does.
    void Despawn() override
    {
        ++despawns;
        Node::Despawn();
    }
    int despawns = 0;
};

// Separates what happens inside the call from what waits for the frame: the model moves and the
// node despawns at once, but the object itself lasts until the next tick.
TEST_F(NodeRulesTest, RemovingANodeKeepsItsModelAndDespawnsItAtOnce)
{
    GameObject* holder = scene->CreateGameObject("Scenery");
    GameObject* object = scene->CreateGameObject("Crate");
    auto* node = object->AddComponent<Counted>();
    // The reference turns false when the node is destroyed, which a plain pointer could not show.
    const Brasswick::Engine::ObjectRef<Counted> alive(node);
    GameObject* model = object->CreateChild("Model");
    // Moved away from the origin, so a model that lost its world position when changing parents
    // would be noticed.
    model->GetTransform().SetPosition({3.0f, 0.0f, 2.0f});

    NodeUtils::RemoveNode(model, object, holder);
    EXPECT_EQ(model->Parent(), holder);
    EXPECT_EQ(model->GetTransform().Position(), glm::vec3(3.0f, 0.0f, 2.0f)) << "kept in place";
    // Reading the node is still valid here because its object has not yet been destroyed; after
    // the tick only the reference is used.
    EXPECT_EQ(node->despawns, 1) << "at once";
    ASSERT_TRUE(alive) << "destroyed only at the end of the frame";
    app->Tick();
    EXPECT_FALSE(alive);
    // The model no longer hangs under the destroyed object, so it is still there to be asked.
    EXPECT_EQ(model->Name(), "Model");
}

TEST_F(NodeRulesTest, OutlinesSurroundTheFootprintInTheCachedOrder)
{
    // Filled twice on purpose of the check below: a cache that only appended would hold 16 and 24
    // offsets.
    INodeExtension::Cache();
    INodeExtension::Cache();
    ASSERT_EQ(INodeExtension::cacheSize1.size(), 8u) << "cleared before each fill";
    // The ring round one cell is 3x3 less 1, so 8; round a 2x2 footprint it is 4x4 less 4, so 12.
    ASSERT_EQ(INodeExtension::cacheSize2.size(), 12u);
    // Turns cells into coordinates without sorting them, because the order is part of what is
    // tested.
    const auto coordinates = [](const std::vector<GridNode*>& cells) {
        std::vector<std::pair<int, int>> found;
        for (const GridNode* cell : cells) found.emplace_back(cell->x, cell->z);
        return found;
    };
    using Cells = std::vector<std::pair<int, int>>;

    // In the corner of the grid five of the eight ring cells fall outside, and the three that
    // remain keep their cached order.
    NodeVexilWarrior* single = Warrior("Vexil Warrior", "Single", 0, 0, vexil);
    EXPECT_EQ(coordinates(INodeExtension::GetOutlineGridNodes(single, true, nullptr)), (Cells{{1, 0}, {1, 1}, {0, 1}}));
    // The unit still stands at (0,0), but the ring is laid round (5,5): it starts at the cell with
    // the next higher x and turns towards higher z.
    EXPECT_EQ(coordinates(INodeExtension::GetOutlineGridNodes(single, true, grid->GetNode(5, 5))),
              (Cells{{6, 5}, {6, 6}, {5, 6}, {4, 6}, {4, 5}, {4, 4}, {5, 4}, {6, 4}}))
        << "laid from another origin";

    // The footprint covers x 8 to 9 and z 4 to 5, so its ring runs over x 7 to 10 and z 3 to 6.
    NodeVexilWarrior* broad = Warrior("Vexil Warrior Broad", "Broad", 8, 4, vexil);
    ASSERT_EQ(broad->GetSize(), 2);
    EXPECT_EQ(coordinates(INodeExtension::GetOutlineGridNodes(broad, true, nullptr)),
              (Cells{{10, 4}, {10, 5}, {10, 6}, {9, 6}, {8, 6}, {7, 6}, {7, 5}, {7, 4}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}));
    const auto own = broad->GetGridNodes();
    ASSERT_EQ(own.size(), 4u);
    // With false the result is limited to connected cells; on open floor that takes nothing away,
    // so all 12 remain.
    const auto connected = INodeExtension::GetOutlineGridNodes(broad, false, nullptr);
    EXPECT_EQ(connected.size(), 12u) << "open floor: every ring cell is connected";
    for (GridNode* cell : own) {
        EXPECT_EQ(std::count(connected.begin(), connected.end(), cell), 0) << cell->x << "," << cell->z;
    }
    // From an origin that overlaps the footprint, only the current footprint is left out.
    const auto shifted = INodeExtension::GetOutlineGridNodes(broad, false, grid->GetNode(9, 4));
    // Laid from (9,4), the ring spans x 8 to 11 and so crosses the unit's own cells (8,4) and
    // (8,5), which must be missing. (11,5) lies outside the footprint and must be there once.
    for (GridNode* cell : own) EXPECT_EQ(std::count(shifted.begin(), shifted.end(), cell), 0);
    EXPECT_EQ(std::count(shifted.begin(), shifted.end(), grid->GetNode(11, 5)), 1);

    EXPECT_TRUE(INodeExtension::GetOutlineGridNodes(nullptr, true, nullptr).empty());
    NodeVexilWarrior* unplaced = Warrior("Vexil Warrior", "Unplaced", 2, 2, vexil);
    // Without a cell of its own and with no other origin given, there is nothing to lay the ring
    // round, so the result is empty.
    unplaced->SetGridNode(nullptr);
    EXPECT_TRUE(INodeExtension::GetOutlineGridNodes(unplaced, true, nullptr).empty());
}

} // namespace
} // namespace NodeRulesTests
