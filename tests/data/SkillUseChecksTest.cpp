#include "blackbox/GameEffectFixture.h"
#include "support/DefinitionFolder.h"

#include "data/ActionErrorConfig.h"
#include "data/BuffDisarm.h"
#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourBreakableData.h"
#include "data/EquipmentInstance.h"
#include "data/ISkillInfo.h"
#include "data/Skill.h"
#include "data/SkillData.h"
#include "data/SkillInfoDefault.h"
#include "data/SkillInstance.h"
#include "entities/EntityLife.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/scene/FieldReader.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SkillUseChecksTests {
namespace {

using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Data::ActionErrorConfig;
using Cindral::Dungeon::Data::ISkill;
using Cindral::Dungeon::Data::Skill;
using Cindral::Dungeon::Data::SkillInfoDefault;
using Cindral::Dungeon::Data::SkillInstance;
using Cindral::Dungeon::Entities::EntityLife;
using Cindral::Dungeon::Entities::INode;
using Cindral::Dungeon::Entities::INodeBuffable;
using Cindral::Dungeon::Entities::INodeDestroyable;
using Cindral::Dungeon::Entities::INodeSkillable;
using Cindral::Dungeon::Entities::NodePlayer;
using Cindral::Dungeon::Entities::NodeVexilWarrior;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Saves::SaveManager;
using Cindral::Saves::SaveState;
using ERROR = ActionErrorConfig::ERROR;

// Warriors of the sample content on the battle grid, the two sides' nodes of the mission, the
// sample test items, and test skills: a melee blade (an action, two uses a turn, a cooldown that
// may be held to one use per battle, a cost of 3), a ranged rifle, the same rifle exempt from the
// melee rule, and a one-use skill of an item.
class SkillUseChecksTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        items = content.registry.Load(SceneTests::ContentDir() / "testing" / "equipment");
        for (const auto& side : {cindral, vexil}) {
            NodePlayer* node = scene->CreateGameObject(side->name + " side")->AddComponent<NodePlayer>();
            node->GetNodePlayerData()->player = side;
            DungeonManager::players.push_back(node);
        }
        skills.WriteSkill("Check Blade", R"("skillType": {"$type": "SkillBehaviourType", "types": [0, 2]},
            "cooldown": {"$type": "SkillBehaviourCooldown", "cooldown": 1, "canBeConstrainOncePerFight": true},
            "tacticalPointCost": {"$type": "SkillBehaviourTacticalPointCost", "tacticalPointCostMax": 3},
            "attributes": {"attributes": [{"$type": "AttributeSkillLimitUseInTurn", "value": 2}]})");
        skills.WriteSkill("Check Rifle", R"("skillType": {"$type": "SkillBehaviourType", "types": [1, 2]})");
        skills.WriteSkill("Check Rifle Exempt", R"("skillType": {"$type": "SkillBehaviourType", "types": [1, 2, 13]})");
        skills.WriteSkill("Check Item Shot", R"("skillType": {"$type": "SkillBehaviourType", "types": [1]},
            "attributes": {"attributes": [{"$type": "AttributeSkillLimitUseInTurn", "value": 1}]})");
        ASSERT_TRUE(skills.Load().errors.empty());
    }

    void TearDown() override
    {
        SaveManager::Unload();
        DungeonManager::players.clear();
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        BattleManager::room = nullptr;
        GameEffectFixture::TearDown();
    }

    // The named test skill learnt and enabled by the unit, from the item when one is given.
    std::shared_ptr<ISkill> Learn(NodeVexilWarrior* unit, const std::string& name,
                                  Cindral::Dungeon::Data::IEquipment* item = nullptr)
    {
        const auto asset = skills.registry.FindByName<Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        auto skill = std::make_shared<SkillInstance>(asset, false);
        skill->Initialize(item, unit);
        unit->GetSkills().Add(skill);
        unit->GetSkills().Enable(skill);
        return skill;
    }
    // An item of the unit that breaks, broken or not.
    std::shared_ptr<Cindral::Dungeon::Data::EquipmentInstance> Item(NodeVexilWarrior* unit, bool broken)
    {
        auto item = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(
            content.Named<Cindral::Dungeon::Data::Equipment>("Test Broken Empty"), false);
        item->Initialize(unit);
        item->GetData<Cindral::Dungeon::Data::EquipmentBehaviourBreakableData>()->isBroken = broken;
        return item;
    }
    NodePlayer* Side(const std::shared_ptr<Player>& asset) const
    {
        for (NodePlayer* node : DungeonManager::players) {
            if (node->GetNodePlayerData()->player == asset) return node;
        }
        return nullptr;
    }
    // A campaign whose cooldown option is as given.
    void Campaign(bool skillCooldown)
    {
        auto state = SaveState::Create(0, SaveState::Data::TYPE::NORMAL);
        ASSERT_TRUE(state && state->dataStarhold);
        state->dataStarhold->Settings().SkillCooldown(skillCooldown);
        SaveManager::Set(state);
    }

    Brasswick::Engine::ContentLoadResult items;
    DefinitionFolder skills;
};

// What is tested: CanUse answers its first refusal, in the chain's order.
// Actions: per row, a fresh owner with the row's state (life, campaign option, counters, item,
// an enemy beside it) asks one of its skills, with and without the melee flag.
// Expected: the row's code; the flag only lifts the melee-aggro refusal.
TEST_F(SkillUseChecksTest, CanUseAnswersTheFirstRefusalOfTheChain)
{
    enum class CAMPAIGN { NONE, OPTION_OFF, OPTION_ON };
    struct Row {
        const char* what;
        const char* skill;
        bool dead = false;
        CAMPAIGN campaign = CAMPAIGN::NONE;
        int usedInFight = 0;
        int usedInTurn = 0;
        int cooldown = 0;
        int item = 0;  // 0 none, 1 sound, 2 broken; the item skill's owner carries an extra use of -1
        bool heldInMelee = false;
        ERROR expected = ERROR::NONE;
        ERROR withFlag = ERROR::NONE;
    };
    const std::vector<Row> rows{
        {.what = "ready", .skill = "Check Blade"},
        {.what = "dead and on cooldown", .skill = "Check Blade", .dead = true, .cooldown = 1,
         .expected = ERROR::NODE_DEAD, .withFlag = ERROR::NODE_DEAD},
        {.what = "option on, used in the battle, the turn's uses spent", .skill = "Check Blade",
         .campaign = CAMPAIGN::OPTION_ON, .usedInFight = 1, .usedInTurn = 2, .cooldown = 1,
         .expected = ERROR::ALREADY_USED_IN_BATTLE, .withFlag = ERROR::ALREADY_USED_IN_BATTLE},
        {.what = "option off, the same counters", .skill = "Check Blade", .campaign = CAMPAIGN::OPTION_OFF,
         .usedInFight = 1, .usedInTurn = 2, .cooldown = 1, .expected = ERROR::LIMIT_USE_REACH,
         .withFlag = ERROR::LIMIT_USE_REACH},
        {.what = "no save, the same counters", .skill = "Check Blade", .usedInFight = 1, .usedInTurn = 2,
         .expected = ERROR::LIMIT_USE_REACH, .withFlag = ERROR::LIMIT_USE_REACH},
        {.what = "option on, not used in this battle", .skill = "Check Blade", .campaign = CAMPAIGN::OPTION_ON},
        {.what = "option on, used, a skill without cooldown", .skill = "Check Rifle",
         .campaign = CAMPAIGN::OPTION_ON, .usedInFight = 3},
        {.what = "one use of two", .skill = "Check Blade", .usedInTurn = 1},
        {.what = "a limit computing to 0, used five times", .skill = "Check Item Shot", .usedInTurn = 5, .item = 1},
        {.what = "cooldown 1", .skill = "Check Blade", .cooldown = 1, .expected = ERROR::SKILL_COOLDOWN_ACTIVE,
         .withFlag = ERROR::SKILL_COOLDOWN_ACTIVE},
        {.what = "cooldown before the broken item", .skill = "Check Item Shot", .cooldown = 2, .item = 2,
         .expected = ERROR::SKILL_COOLDOWN_ACTIVE, .withFlag = ERROR::SKILL_COOLDOWN_ACTIVE},
        {.what = "broken item before the melee rule", .skill = "Check Item Shot", .item = 2, .heldInMelee = true,
         .expected = ERROR::EQUIPMENT_BROKEN, .withFlag = ERROR::EQUIPMENT_BROKEN},
        {.what = "ranged, held in melee", .skill = "Check Rifle", .heldInMelee = true,
         .expected = ERROR::IS_AGGRO_IN_MELEE},
        {.what = "ranged exempt from the melee rule, held", .skill = "Check Rifle Exempt", .heldInMelee = true},
        {.what = "melee, held", .skill = "Check Blade", .heldInMelee = true},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.what);
        SaveManager::Unload();
        if (row.campaign != CAMPAIGN::NONE) Campaign(row.campaign == CAMPAIGN::OPTION_ON);
        const int x = 1 + 3 * static_cast<int>(i % 9);
        const int z = 2 + 4 * static_cast<int>(i / 9);
        NodeVexilWarrior* owner = Warrior("Owner " + std::to_string(i), x, z);
        owner->SetPlayer(cindral);
        if (row.heldInMelee) Warrior("Enemy " + std::to_string(i), x + 1, z);
        std::shared_ptr<Cindral::Dungeon::Data::EquipmentInstance> item;
        if (row.item != 0) {
            item = Item(owner, row.item == 2);
            auto extraUse = std::make_shared<Cindral::Dungeon::Data::BuffEquipmentLimitUsePerTurn>();
            extraUse->toAdd = -1;
            owner->GetBuffs().Add(extraUse);
        }
        const auto skill = Learn(owner, row.skill, item.get());
        // The owner also holds a ranged skill, so that the melee rule can hold it whatever it asks.
        if (row.heldInMelee) Learn(owner, "Check Rifle");
        if (row.item == 1) {
            ASSERT_EQ(skill->GetLimitUseInTurn(), 0);
        }
        Cindral::Dungeon::Data::SkillData& data = *skill->GetData();
        data.nbUseInFight = row.usedInFight;
        data.nbUseInTurn = row.usedInTurn;
        data.cooldown = row.cooldown;
        if (row.dead) owner->GetLife()->Set(EntityLife::TYPE::HEALTH, 0);
        EXPECT_EQ(skill->GetInfo()->CanUse(false), row.expected);
        EXPECT_EQ(skill->GetInfo()->CanUse(true), row.withFlag) << "melee rule skipped";
    }
}

// A check kind that refuses any use, to show that CanExecute asks the actual kind.
class NoTargetInfo : public SkillInfoDefault {
public:
    ERROR CanUse(bool) const override { return ERROR::NO_TARGET_AVAILABLE; }
};

// What is tested: CanExecute runs the kind's CanUse, then the owner's action, then the cost,
// which the player's units skip in a room tested with infinite turns.
// Actions: per row, an owner of a side with some points asks its blade, disarmed or not, in or
// out of the room test mode, the battle's room carrying its test settings or not.
// Expected: the row's code.
TEST_F(SkillUseChecksTest, CanExecuteAddsTheActionAndTheCostToTheKindsCanUse)
{
    struct Row {
        const char* what;
        bool cindralOwner = false;
        int points = 3;
        bool disarmed = false;
        int cooldown = 0;
        DungeonManager::TEST_MOD testMod = DungeonManager::TEST_MOD::NONE;
        int roomTest = 0;  // 0 no room, 1 a room without settings, 2 finite turns, 3 infinite turns
        ERROR expected = ERROR::NONE;
    };
    using TEST_MOD = DungeonManager::TEST_MOD;
    const std::vector<Row> rows{
        {.what = "enough points"},
        {.what = "disarmed, no points", .points = 0, .disarmed = true, .expected = ERROR::CANT_ACTION},
        {.what = "on cooldown and disarmed", .disarmed = true, .cooldown = 1,
         .expected = ERROR::SKILL_COOLDOWN_ACTIVE},
        {.what = "cost 3 with 2 points", .points = 2, .expected = ERROR::NOT_ENOUGHT_TACTICAL_POINT},
        {.what = "room test, infinite turns, the player's unit", .cindralOwner = true, .points = 2,
         .testMod = TEST_MOD::ROOM, .roomTest = 3},
        {.what = "room test, infinite turns, an enemy", .points = 2, .testMod = TEST_MOD::ROOM, .roomTest = 3,
         .expected = ERROR::NOT_ENOUGHT_TACTICAL_POINT},
        {.what = "room test, finite turns", .cindralOwner = true, .points = 2, .testMod = TEST_MOD::ROOM,
         .roomTest = 2, .expected = ERROR::NOT_ENOUGHT_TACTICAL_POINT},
        {.what = "room test, a room without settings", .cindralOwner = true, .points = 2,
         .testMod = TEST_MOD::ROOM, .roomTest = 1, .expected = ERROR::NOT_ENOUGHT_TACTICAL_POINT},
        {.what = "room test, no battle room", .cindralOwner = true, .points = 2, .testMod = TEST_MOD::ROOM,
         .expected = ERROR::NOT_ENOUGHT_TACTICAL_POINT},
        {.what = "dungeon test, infinite turns", .cindralOwner = true, .points = 2, .testMod = TEST_MOD::DUNGEON,
         .roomTest = 3, .expected = ERROR::NOT_ENOUGHT_TACTICAL_POINT},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.what);
        const auto& side = row.cindralOwner ? cindral : vexil;
        NodeVexilWarrior* owner = Warrior("Owner " + std::to_string(i), 1 + 3 * static_cast<int>(i), 2);
        owner->SetPlayer(side);
        ASSERT_EQ(owner->GetNodePlayer(), Side(side));
        Side(side)->GetNodePlayerData()->tacticalPoint = row.points;
        if (row.disarmed) owner->GetBuffs().Add(std::make_shared<Cindral::Dungeon::Data::BuffDisarm>());
        const auto skill = Learn(owner, "Check Blade");
        skill->GetData()->cooldown = row.cooldown;
        DungeonManager::testMod = row.testMod;
        Brasswick::Engine::GameObject* roomObject = nullptr;
        if (row.roomTest != 0) {
            roomObject = scene->CreateGameObject("Room " + std::to_string(i));
            BattleManager::room = roomObject->AddComponent<Cindral::Dungeon::Exploration::Room>();
            if (row.roomTest >= 2) {
                // As the room's scene gives it.
                const nlohmann::json fields{{"infiniteTurn", row.roomTest == 3}};
                roomObject->AddComponent<Cindral::Dungeon::Exploration::RoomTest>()->LoadFields(
                    Brasswick::Engine::FieldReader(fields, "room test"));
            }
        }
        EXPECT_EQ(skill->GetInfo()->CanExecute(false), row.expected);
        BattleManager::room = nullptr;
        DungeonManager::testMod = TEST_MOD::NONE;
    }

    NodeVexilWarrior* owner = Warrior("Owner of a refusing kind", 1, 6);
    Side(vexil)->GetNodePlayerData()->tacticalPoint = 0;
    owner->GetBuffs().Add(std::make_shared<Cindral::Dungeon::Data::BuffDisarm>());
    NoTargetInfo refusing;
    refusing.SetSkill(Learn(owner, "Check Blade").get());
    EXPECT_EQ(refusing.CanExecute(false), ERROR::NO_TARGET_AVAILABLE) << "the kind's own CanUse first";
}

// A check kind whose three target rules answer the codes it is given and note that they ran.
class RecordingInfo : public SkillInfoDefault {
public:
    ERROR skillable = ERROR::NONE, destroyable = ERROR::NONE, buffable = ERROR::NONE;
    mutable std::vector<std::string> asked;

protected:
    ERROR CanTarget(INodeSkillable*) const override { return Note("skill owner", skillable); }
    ERROR CanTarget(INodeDestroyable*) const override { return Note("destroyable", destroyable); }
    ERROR CanTarget(INodeBuffable*) const override { return Note("buffable", buffable); }

private:
    ERROR Note(const char* rule, ERROR answer) const
    {
        asked.emplace_back(rule);
        return answer;
    }
};

// What is tested: CanTarget asks the rule of each capability the object has, skill owner first,
// then destroyable, then buffable, and stops at the first refusal.
// Actions: a warrior (all three) and a side node (a buffable only) asked with rules refusing in
// turn; a bare node with every rule refusing.
// Expected: the first refusal's code, and no rule asked after it; the bare node is allowed.
TEST_F(SkillUseChecksTest, CanTargetAsksTheRulesInOrderAndStopsAtTheFirstRefusal)
{
    NodeVexilWarrior* warrior = Warrior("Target", 4, 4);
    INode* sideNode = Side(cindral);
    INode* bare = scene->CreateGameObject("Bare")->AddComponent<Cindral::Dungeon::Entities::Node>();
    const struct {
        const char* what;
        INode* target;
        ERROR skillable, destroyable, buffable;
        ERROR expected;
        std::vector<std::string> asked;
    } rows[] = {
        {"all allow", warrior, ERROR::NONE, ERROR::NONE, ERROR::NONE, ERROR::NONE,
         {"skill owner", "destroyable", "buffable"}},
        {"the skill owner refuses", warrior, ERROR::CANT_ACTION, ERROR::CANT_REPAIR, ERROR::NO_BUFF_TO_CLEANSE,
         ERROR::CANT_ACTION, {"skill owner"}},
        {"the destroyable refuses", warrior, ERROR::NONE, ERROR::CANT_REPAIR, ERROR::NO_BUFF_TO_CLEANSE,
         ERROR::CANT_REPAIR, {"skill owner", "destroyable"}},
        {"the buffable refuses", warrior, ERROR::NONE, ERROR::NONE, ERROR::NO_BUFF_TO_CLEANSE,
         ERROR::NO_BUFF_TO_CLEANSE, {"skill owner", "destroyable", "buffable"}},
        {"a buffable only", sideNode, ERROR::CANT_ACTION, ERROR::CANT_REPAIR, ERROR::NO_BUFF_TO_CLEANSE,
         ERROR::NO_BUFF_TO_CLEANSE, {"buffable"}},
        {"none of the three", bare, ERROR::CANT_ACTION, ERROR::CANT_REPAIR, ERROR::NO_BUFF_TO_CLEANSE, ERROR::NONE,
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RecordingInfo info;
        info.skillable = row.skillable;
        info.destroyable = row.destroyable;
        info.buffable = row.buffable;
        const ActionErrorConfig::ERROR answer = static_cast<const Cindral::Dungeon::Data::ISkillInfo&>(info).CanTarget(row.target);
        EXPECT_EQ(answer, row.expected);
        EXPECT_EQ(info.asked, row.asked);
    }
}

// The codes keep their numbers: content and callers store them.
TEST(SkillUseCodesTest, EveryCodeKeepsItsNumber)
{
    const std::pair<ERROR, int> codes[] = {
        {ERROR::NONE, 0},
        {ERROR::NODE_DEAD, 1},
        {ERROR::CANT_ACTION, 2},
        {ERROR::CANT_MOVE, 3},
        {ERROR::CANT_REPAIR, 4},
        {ERROR::ALREADY_REPAIR, 5},
        {ERROR::NOT_ENOUGHT_TACTICAL_POINT, 6},
        {ERROR::LIMIT_USE_REACH, 7},
        {ERROR::NOT_A_BUFFABLE, 8},
        {ERROR::NOT_A_MITE, 9},
        {ERROR::NOT_A_ORBDRONE, 10},
        {ERROR::NOT_A_CONTROLLABLE, 11},
        {ERROR::ORBDRONE_ALREADY_RECALL, 12},
        {ERROR::ENERGIZABLE_ALREADY_OVERLOAD, 13},
        {ERROR::NOT_ENOUGHT_BULLET, 14},
        {ERROR::NOT_ENOUGHT_ITEM, 15},
        {ERROR::NO_EQUIPMENT_RELOADABLE, 16},
        {ERROR::ALREADY_HAS_MAX_BULLET_IN_MAGAZINE, 17},
        {ERROR::NOT_AN_INODEHACKER, 18},
        {ERROR::NO_HACKABLE_EQUIPMENT, 19},
        {ERROR::EQUIPMENT_HACKABLE_AMOUNT_REACH, 20},
        {ERROR::NOT_ENOUGHT_MITE_TO_ATTACK, 21},
        {ERROR::NO_PLATFORM_CAN_BE_ACTIVATED, 22},
        {ERROR::NO_NODE_INTERACTIVE_CAN_BE_EXECUTED, 23},
        {ERROR::NO_NODE_INTERACTIVE_OR_PLATFORM_CAN_BE_EXECUTED, 24},
        {ERROR::EQUIPMENT_BROKEN, 25},
        {ERROR::NOT_ENOUGHT_CANTICLES, 26},
        {ERROR::ALREADY_HAS_SHIELD, 27},
        {ERROR::ALREADY_HAS_AGGRO, 28},
        {ERROR::ALREADY_HAS_BUFF, 29},
        {ERROR::ALREADY_BUFF_DEFENSIVE_MATRIX, 30},
        {ERROR::VESSANT_ANGRY, 31},
        {ERROR::SKILL_COOLDOWN_ACTIVE, 32},
        {ERROR::WRONG_ENTITY_TYPE, 33},
        {ERROR::WRONG_DISTANCE, 34},
        {ERROR::LIFE_TOO_HIGH, 35},
        {ERROR::NO_TROOPS_LEFT, 36},
        {ERROR::NO_CANTICLE, 37},
        {ERROR::NOT_ENOUGH_DEPLOYMENT_POINTS, 38},
        {ERROR::NO_QUICK_METAL, 39},
        {ERROR::TOO_MUCH_MITES, 40},
        {ERROR::NO_GRIDNODE_AVAILABLE, 41},
        {ERROR::IS_AGGRO_IN_MELEE, 42},
        {ERROR::COGNITION_FULL, 43},
        {ERROR::NO_TARGET_AVAILABLE, 44},
        {ERROR::HP_ALREADY_FULL, 45},
        {ERROR::NO_BUFF_TO_CLEANSE, 46},
        {ERROR::ALREADY_USED_IN_BATTLE, 47},
    };
    for (const auto& [code, number] : codes) EXPECT_EQ(static_cast<int>(code), number);
}

} // namespace
} // namespace SkillUseChecksTests
