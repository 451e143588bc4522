#include "blackbox/GameEffectFixture.h"
#include "support/DefinitionFolder.h"
#include "support/RunRoutine.h"

#include "data/ActionErrorConfig.h"
#include "data/BuffEnhancedScanner.h"
#include "data/ISkillInfo.h"
#include "data/Skill.h"
#include "data/SkillBehaviourCooldown.h"
#include "data/SkillData.h"
#include "data/SkillInstance.h"
#include "gameeffects/GameEffectISkillUse.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/buffs/TaskNodeBattleStart.h"
#include "tasks/buffs/TaskNodeBattleTurnBegin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SkillCooldownTests {
namespace {

using Cindral::Dungeon::Data::ISkill;
using Cindral::Dungeon::Data::Skill;
using Cindral::Dungeon::Data::SkillBehaviourCooldown;
using Cindral::Dungeon::Data::SkillInstance;
using Cindral::Dungeon::Entities::NodeVexilWarrior;
using ERROR = Cindral::Dungeon::Data::ActionErrorConfig::ERROR;
namespace BuffTasks = Cindral::Dungeon::Buffs::Tasks;

// Warriors of the sample content on the battle grid, given skills of a test folder.
class SkillCooldownTest : public GameEffectFixture {
protected:
    void TearDown() override
    {
        Cindral::Saves::SaveManager::Unload();
        GameEffectFixture::TearDown();
    }

    // Writes an asset into the folder and answers the GUID the folder gave it (they are
    // numbered in writing order).
    std::string Write(std::string_view type, const std::string& name, const std::string& fields)
    {
        if (type == "Skill") {
            folder.WriteSkill(name, fields);
        } else {
            folder.Write(type, name, fields);
        }
        char guid[37];
        std::snprintf(guid, sizeof guid, "00000000-0000-4000-8000-%012d", ++written);
        return guid;
    }
    // A skill of one use a turn with that cooldown behaviour.
    void WriteSkill(const std::string& name, const std::string& kind, int cooldown, int usesPerTurn = 1,
                    bool oncePerFight = false)
    {
        Write("Skill", name,
              R"("skillType": {"$type": "SkillBehaviourType", "types": [0]}, "cooldown": {"$type": ")" + kind +
                  R"(", "cooldown": )" + std::to_string(cooldown) + R"(, "canBeConstrainOncePerFight": )" +
                  (oncePerFight ? "true" : "false") +
                  R"(}, "attributes": {"attributes": [{"$type": "AttributeSkillLimitUseInTurn", "value": )" +
                  std::to_string(usesPerTurn) + "}]}");
    }
    // A passive skill whose asset gives its owner a scanner upgrade of that reduction.
    void WriteUpgrade(const std::string& name, int reduction)
    {
        const std::string buff =
            Write("BuffEnhancedScanner", name + " Buff", R"("nbTurn": -1, "cooldownReduction": )" + std::to_string(reduction));
        Write("Skill", name,
              R"("skillType": {"$type": "SkillBehaviourType", "types": [3]}, "ownerBuffableInitialize": {"$type": "SkillBehaviourOwnerBuffableInitialize", "buffs": [")" +
                  buff + R"("]})");
    }
    std::shared_ptr<ISkill> Learn(NodeVexilWarrior* unit, const std::string& name, bool enable = true)
    {
        const auto asset = folder.registry.FindByName<Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        auto skill = std::make_shared<SkillInstance>(asset, false);
        skill->Initialize(nullptr, unit);
        unit->GetSkills().Add(skill);
        if (enable) {
            unit->GetSkills().Enable(skill);
        } else {
            unit->GetSkills().Disable(skill);
        }
        return skill;
    }
    // One ordinary use, as the use task applies it.
    static void Use(const std::shared_ptr<ISkill>& skill)
    {
        const auto& data = *skill->GetData();
        Cindral::Dungeon::Blackbox::GameEffects::GameEffectISkillUse(skill, 1.0f, data.nbUseInTurn + 1,
                                                                     data.nbUseTotal + 1)
            .Apply();
    }
    template <class T> void Run(NodeVexilWarrior* unit)
    {
        T task(unit);
        auto routine = task.Execute();
        RunRoutine(routine, *app);
    }

    DefinitionFolder folder;
    int written = 0;
};

// What is tested: the cooldown a reducing kind starts at, from the upgrades the templates of the
// owner's skills list, held to 1..base.
// Actions: per row, an owner with a one-use scanner skill and upgrade skills (enabled or not),
// or an upgrade in its live buffs only, uses the skill once.
// Expected: the skill's counter starts at the row's value; the raw cooldown stays the base.
TEST_F(SkillCooldownTest, AReducingKindStartsAtItsBaseLessTheUpgradesOfTheOwnersSkillsHeldToOneToBase)
{
    const struct Row {
        const char* what;
        const char* kind;
        int base;
        std::vector<int> reductions;  // one upgrade skill each
        bool upgradesDisabled;
        int expected;
    } rows[] = {
        {"3 less 1 and 1 from two skills", "SkillBehaviourCooldownScanner", 3, {1, 1}, false, 1},
        {"3 less 5", "SkillBehaviourCooldownScanner", 3, {5}, false, 1},
        {"3 less 2 and -1", "SkillBehaviourCooldownScanner", 3, {2, -1}, false, 2},
        {"3 less -2", "SkillBehaviourCooldownScanner", 3, {-2}, false, 3},
        {"0 without upgrades", "SkillBehaviourCooldownScanner", 0, {}, false, 1},
        {"0 less -2", "SkillBehaviourCooldownScanner", 0, {-2}, false, 1},
        {"3 less 1 from a disabled skill", "SkillBehaviourCooldownScanner", 3, {1}, true, 2},
        {"the base kind, 3, with upgrades", "SkillBehaviourCooldown", 3, {1, 1}, false, 3},
        {"the base kind, 0", "SkillBehaviourCooldown", 0, {}, false, 0},
    };
    const int count = static_cast<int>(std::size(rows));
    for (int i = 0; i < count; ++i) {
        WriteSkill("Scan " + std::to_string(i), rows[i].kind, rows[i].base);
        for (std::size_t u = 0; u < rows[i].reductions.size(); ++u) {
            WriteUpgrade("Upgrade " + std::to_string(i) + "." + std::to_string(u), rows[i].reductions[u]);
        }
    }
    WriteSkill("Scan Live", "SkillBehaviourCooldownScanner", 3);
    ASSERT_TRUE(folder.Load().errors.empty()) << folder.result.errors.front();

    for (int i = 0; i < count; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.what);
        NodeVexilWarrior* owner = Warrior("Owner " + std::to_string(i), 1 + 3 * (i % 9), 2 + 4 * (i / 9));
        const auto scan = Learn(owner, "Scan " + std::to_string(i));
        for (std::size_t u = 0; u < row.reductions.size(); ++u) {
            Learn(owner, "Upgrade " + std::to_string(i) + "." + std::to_string(u), !row.upgradesDisabled);
        }
        Use(scan);
        EXPECT_EQ(scan->GetCooldown(), row.expected);
        EXPECT_EQ(scan->Get<SkillBehaviourCooldown>()->GetRawCooldown(), row.base);
    }

    // The owner's live buffs are not read: only its skills' templates.
    NodeVexilWarrior* owner = Warrior("Owner with a live upgrade", 1, 8);
    auto live = std::make_shared<Cindral::Dungeon::Data::BuffEnhancedScanner>();
    live->cooldownReduction = 2;
    owner->GetBuffs().Add(live);
    const auto scan = Learn(owner, "Scan Live");
    Use(scan);
    EXPECT_EQ(scan->GetCooldown(), 3);
}

// What is tested: the cooldown cycle driven by the unit's battle-start and turn-begin tasks.
// Actions: a battle starts; in turn t the owner uses a cooldown-1 skill, a cooldown-2 skill and
// once a two-use cooldown-2 skill; turns t + 1 and t + 2 begin; the skills are used again, the
// campaign option holds the marked one to one use, and a new battle starts.
// Expected: usable again at t + N; the two-use skill stays usable with no cooldown; the new
// battle clears every cooldown and the once-per-battle hold.
TEST_F(SkillCooldownTest, ACooldownOfNTurnsEndsAtTheOwnersTurnTPlusN)
{
    WriteSkill("One Turn", "SkillBehaviourCooldown", 1);
    WriteSkill("Two Turns", "SkillBehaviourCooldown", 2, 1, true);
    WriteSkill("Two Uses", "SkillBehaviourCooldown", 2, 2);
    ASSERT_TRUE(folder.Load().errors.empty()) << folder.result.errors.front();
    NodeVexilWarrior* owner = Warrior("Owner", 4, 4);
    const auto one = Learn(owner, "One Turn");
    const auto two = Learn(owner, "Two Turns");
    const auto twoUses = Learn(owner, "Two Uses");
    const auto states = [&] {
        std::string text;
        for (const auto& skill : {one, two, twoUses}) {
            text += std::to_string(static_cast<int>(skill->GetInfo()->CanUse(false))) + "/" +
                    std::to_string(skill->GetCooldown()) + " ";
        }
        return text;
    };
    const std::string ready = "0/0 0/0 0/0 ";

    Run<BuffTasks::TaskNodeBattleStart>(owner);
    Run<BuffTasks::TaskNodeBattleTurnBegin>(owner);  // turn t
    Use(one);
    Use(two);
    Use(twoUses);
    EXPECT_EQ(states(), "7/1 7/2 0/0 ") << "turn t: uses spent, the two-use skill has one left";
    Run<BuffTasks::TaskNodeBattleTurnBegin>(owner);  // t + 1
    EXPECT_EQ(states(), "0/0 32/1 0/0 ");
    Run<BuffTasks::TaskNodeBattleTurnBegin>(owner);  // t + 2
    EXPECT_EQ(states(), ready);

    Use(twoUses);
    Use(twoUses);
    EXPECT_EQ(states(), "0/0 0/0 7/2 ") << "the last use starts the cooldown";
    auto campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
    campaign->dataStarhold->Settings().SkillCooldown(true);
    Cindral::Saves::SaveManager::Set(campaign);
    Run<BuffTasks::TaskNodeBattleTurnBegin>(owner);
    Run<BuffTasks::TaskNodeBattleTurnBegin>(owner);
    EXPECT_EQ(states(), "0/0 47/0 0/0 ") << "used in this battle, held to one use";

    Use(one);
    Use(two);
    Run<BuffTasks::TaskNodeBattleStart>(owner);
    EXPECT_EQ(states(), ready) << "a new battle";
}

} // namespace
} // namespace SkillCooldownTests
