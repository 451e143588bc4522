#include "tasks/OutOfTurnAttackFixture.h"

#include "data/Buff.h"
#include "data/BuffEscape.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/Equipment.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/Skill.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "gameeffects/GameEffectISkillTurnReset.h"
#include "tasks/unitturn/TaskINodeSkillableOpportunity.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace MoveTests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Opportunity = UnitTurn::Tasks::TaskINodeSkillableOpportunity;
using Strings = std::vector<std::string>;

// A sighted enemy watcher beside the row the drudge walks, holding the melee strike and then
// the overwatch shot (so the shot is tried first: the last enabled skill comes first; a ranged
// skill is refused while an enemy stands beside its owner).
class OpportunityAttackTest : public OutOfTurnAttackFixture {
protected:
    void SetUp() override
    {
        OutOfTurnAttackFixture::SetUp();
        if (HasFatalFailure()) return;
        watcher = Sighted("Watcher", {12, 2}, vexil);
        ASSERT_NE(watcher, nullptr);
        strikeSkill = Give(*watcher, "Sample Strike");
        shot = Give(*watcher, "Sample Overwatch Shot");
        ASSERT_TRUE(strikeSkill && shot);
        StandInCalls::Clear();
    }

    // The opportunity attack of the attacker on the target, run to its end.
    bool Attack(Entities::NodeControllable* attacker, Entities::INodeDestroyable* target)
    {
        return Play(std::make_shared<Opportunity>(attacker, target));
    }
    // The strikes, in order.
    static Strings Strikes() { return Notes({"Strike"}); }
    // Whether the skill has made its opportunity attack since its turn reset.
    static bool Used(const Data::ISkill* skill) { return skill->GetData()->hasOpportunityAttack; }
    // The run-time skill as the container holds it.
    static std::shared_ptr<Data::ISkill> SharedOf(Entities::NodeControllable& unit, const Data::ISkill* skill)
    {
        for (const auto& held : unit.GetSkills().GetAllSkills()) {
            if (held.get() == skill) return held;
        }
        return nullptr;
    }
    // The skill's turn reset, as a new turn of its owner applies it.
    static void TurnReset(Entities::NodeControllable& unit, const Data::ISkill* skill)
    {
        Blackbox::GameEffects::GameEffectISkillTurnReset(SharedOf(unit, skill)).Apply();
    }

    Entities::NodeVexilWarrior* watcher = nullptr;
    Data::ISkill* strikeSkill = nullptr;
    Data::ISkill* shot = nullptr;
};

// What is tested: who is struck, and with which skill.
// Actions: the watcher on (12, 2) attacks the drudge from each row's cell, with each row's
// marker buff on the drudge or a unit dead; the skills' flags are cleared between rows.
// Expected: the first skill whose own search reaches the drudge strikes, once, as an opportunity
// attack (2), and is marked as used, announced over the watcher: the shot (range 4, tried first)
// three cells off, the strike (range 1.5) beside it, where no shot is allowed; a hidden or
// escaping drudge, or a dead unit, is not struck at all and no skill is used.
TEST_F(OpportunityAttackTest, TheFirstSkillThatReachesAVisibleLivingMoverStrikes)
{
    const std::string strike = "Strike Watcher ";
    enum class USED { NONE, STRIKE, SHOT };
    struct Row {
        const char* what;
        Cell at;
        const char* buff;
        bool targetDead;
        bool attackerDead;
        USED used;
        Strings strikes;
    };
    const std::vector<Row> rows{
        {"beside it: no shot in melee", {12, 1}, nullptr, false, false, USED::STRIKE, {strike + "Sample Strike 2 Drudge"}},
        {"three cells off", {12, 5}, nullptr, false, false, USED::SHOT, {strike + "Sample Overwatch Shot 2 Drudge"}},
        {"out of every reach", {12, 8}, nullptr, false, false, USED::NONE, {}},
        {"hidden", {12, 1}, "Buff_Shadowstep", false, false, USED::NONE, {}},
        {"escaping", {12, 1}, "Buff_Slipaway", false, false, USED::NONE, {}},
        {"the mover dead", {12, 1}, nullptr, true, false, USED::NONE, {}},
        {"the watcher dead", {12, 1}, nullptr, false, true, USED::NONE, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        ContentUnits::Place(*drudge, At(row.at));
        if (row.buff) {
            std::shared_ptr<Data::Buff> buff = content.Named<Data::BuffMorvaneInfiltratorStealth>(row.buff);
            if (!buff) buff = content.Named<Data::BuffEscape>(row.buff);
            ASSERT_NE(buff, nullptr);
            drudge->GetBuffs().Add(buff);
        }
        drudge->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, row.targetDead ? 0 : 10);
        watcher->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, row.attackerDead ? 0 : 10);
        TurnReset(*watcher, strikeSkill);
        TurnReset(*watcher, shot);
        StandInCalls::Clear();
        texts.clear();

        ASSERT_TRUE(Attack(watcher, drudge));

        EXPECT_THAT(Strikes(), ElementsAreArray(row.strikes));
        EXPECT_EQ(Used(strikeSkill), row.used == USED::STRIKE);
        EXPECT_EQ(Used(shot), row.used == USED::SHOT);
        EXPECT_EQ(TextsOver("Watcher"), row.used == USED::NONE ? Strings{} : Strings{"Watcher Opportunity attack"});
        EXPECT_TRUE(Notes({"Strike Drudge"}).empty()) << "no counter";
        for (const Data::ISkill* skill : {strikeSkill, shot}) EXPECT_EQ(skill->GetData()->nbUseInFight, 0) << "no use counted";
    }
    watcher->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 10);
}

// What is tested: a skill whose search misses the mover gives way to the next one.
// Actions: the strike is enabled again, so it is tried first; the drudge stands three cells off
// the watcher, then beside it.
// Expected: three cells off the strike misses and the shot strikes, the strike left unused;
// beside it the strike strikes.
TEST_F(OpportunityAttackTest, ASkillThatMissesGivesWayToTheNext)
{
    const auto strike = SharedOf(*watcher, strikeSkill);
    watcher->GetSkills().Disable(strike);
    watcher->GetSkills().Enable(strike);

    ContentUnits::Place(*drudge, At({12, 5}));
    ASSERT_TRUE(Attack(watcher, drudge));
    EXPECT_THAT(Strikes(), ElementsAre("Strike Watcher Sample Overwatch Shot 2 Drudge"));
    EXPECT_FALSE(Used(strikeSkill));
    EXPECT_TRUE(Used(shot));

    StandInCalls::Clear();
    ContentUnits::Place(*drudge, At({12, 1}));
    ASSERT_TRUE(Attack(watcher, drudge));
    EXPECT_THAT(Strikes(), ElementsAre("Strike Watcher Sample Strike 2 Drudge"));
    EXPECT_TRUE(Used(strikeSkill));
}

// What is tested: the walk's opportunity attacks, once per skill until the skills are reset.
// Actions: the watcher's shot is put away and it takes up the lunge (tried first); the drudge
// walks the row past it, back, and along it again; then the watcher's turn reset clears its
// skills and the drudge walks once more.
// Expected: the first walk draws the lunge, the second the strike, the third nothing (no zone is
// placed); after the reset the lunge strikes again. A strike is announced over the watcher with
// its sound.
TEST_F(OpportunityAttackTest, EachSkillStrikesOnceUntilItsTurnReset)
{
    const std::vector<Cell> row{{10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}};
    const std::vector<Cell> back(row.rbegin(), row.rend());
    auto walk = [&](const std::vector<Cell>& cells) {
        StandInCalls::Clear();
        // Each strike is a real hit: the drudge walks every row at full health.
        Entities::EntityLife* life = drudge->GetLife();
        life->Set(Entities::EntityLife::TYPE::HEALTH, life->GetMax(Entities::EntityLife::TYPE::HEALTH));
        return Play(std::make_shared<Move>(drudge, move, PathOf(cells), nullptr));
    };
    watcher->GetSkills().Disable(SharedOf(*watcher, shot));
    Data::ISkill* lunge = Give(*watcher, "Sample Lunge");
    ASSERT_NE(lunge, nullptr);
    const std::string lungeStrike = "Strike Watcher Sample Lunge 2 Drudge";

    ASSERT_TRUE(walk(row));
    EXPECT_THAT(Notes({"Strike"}), ElementsAre(lungeStrike));
    EXPECT_THAT(TextsOver("Watcher"), ElementsAre("Watcher Opportunity attack"));
    EXPECT_THAT(OneShots(), ElementsAre("event:/SFX/M_Sfx_Opportunity^Watcher"));

    ASSERT_TRUE(walk(back));
    EXPECT_THAT(Notes({"Strike"}),
                ElementsAre("Strike Watcher Sample Strike 2 Drudge"));

    ASSERT_TRUE(walk(row));
    EXPECT_TRUE(Notes({"Strike"}).empty()) << "no skill left: no zone is even placed";
    EXPECT_THAT(TextsOver("Watcher"), ElementsAre("Watcher Opportunity attack", "Watcher Opportunity attack"))
        << "no third announcement";

    for (const Data::ISkill* skill : {strikeSkill, lunge}) TurnReset(*watcher, skill);
    ASSERT_TRUE(walk(back));
    EXPECT_THAT(Notes({"Strike"}), ElementsAre(lungeStrike));
    EXPECT_EQ(drudge->GetGridNode(), At({10, 1}));
}

// What is tested: the opportunity tutorial is shown only for movers outside the player's side.
// Actions: the watcher strikes the drudge; a sighted sentry of the player's side strikes an
// enemy raider twice.
// Expected: no tutorial for the drudge; the tutorial once for the raider, before the strike,
// and not again once its state has ended.
TEST_F(OpportunityAttackTest, TheTutorialIsShownOnlyForEnemyMoversUntilItEnds)
{
    ContentUnits::Place(*drudge, At({12, 1}));
    ASSERT_TRUE(Attack(watcher, drudge));
    EXPECT_TRUE(Notes({"TutorialPopup"}).empty());
    EXPECT_FALSE(tutorial->isEnded);

    Entities::NodeVexilWarrior* sentry = Sighted("Sentry", {4, 4}, cindral);
    ASSERT_NE(sentry, nullptr);
    ASSERT_NE(Give(*sentry, "Sample Strike"), nullptr);
    Entities::NodeVexilWarrior* raider = Attacker("Raider", {5, 4});
    ASSERT_NE(raider, nullptr);
    ASSERT_TRUE(Attack(sentry, raider));
    EXPECT_THAT(Notes({"TutorialPopup", "Strike"}),
                ElementsAre("TutorialPopup Story/TutoBattleOpportunityVexilMove",
                            "Strike Sentry Sample Strike 2 Raider"));
    EXPECT_TRUE(tutorial->isEnded);

    for (const auto& held : sentry->GetSkills().GetAllSkills()) TurnReset(*sentry, held.get());
    StandInCalls::Clear();
    ASSERT_TRUE(Attack(sentry, raider));
    EXPECT_THAT(Notes({"TutorialPopup", "Strike"}),
                ElementsAre("Strike Sentry Sample Strike 2 Raider"));
}

// What is tested: an angry weapon spirit strikes with the weapon's base skill.
// Actions: a sighted warrior holds the grudge blade, whose spirit is angry, its skill in the
// angry form; it strikes the drudge beside it.
// Expected: the skill is marked as used, the strike uses the base form, and the angry form is
// back afterwards.
TEST_F(OpportunityAttackTest, AnAngrySpiritStrikesWithTheBaseSkillAndSwitchesBack)
{
    Entities::NodeVexilWarrior* bearer = Sighted("Bearer", {4, 4}, vexil);
    ASSERT_NE(bearer, nullptr);
    auto item = std::make_shared<Data::EquipmentInstance>(content.Named<Data::Equipment>("Grudge Blade"), false);
    item->Initialize(bearer);
    bearer->GetEquipments().Add(item);
    auto skill = *item->GetAdditionalSkills().begin();
    ASSERT_NE(skill, nullptr);
    bearer->GetSkills().Add(skill);
    bearer->GetSkills().Enable(skill);
    skills.push_back(skill);
    skill->UpdateSkill(content.Named<Data::Skill>("Grudge Cut Angry"));
    ASSERT_EQ(skill->GetRefSkill()->name, "Grudge Cut Angry");
    ContentUnits::Place(*drudge, At({5, 4}));

    ASSERT_TRUE(Attack(bearer, drudge));

    EXPECT_THAT(Strikes(), ElementsAre("Strike Bearer Grudge Cut 2 Drudge"));
    EXPECT_TRUE(Used(skill.get()));
    EXPECT_EQ(skill->GetRefSkill()->name, "Grudge Cut Angry");
}

} // namespace
} // namespace MoveTests
