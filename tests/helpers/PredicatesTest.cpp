/*
 * Checks the constraint predicates one state at a time. Three tests and the first of the file work
 * from a table: each row holds an entry built through the fixture and the answers expected for it,
 * and a loop puts the predicates to every row, naming the row on a mismatch. Entries that need a
 * flag changed are built ahead of the table, since flags are plain fields and cannot be set in the
 * chained calls. The last two tests ask about a few entries directly.
 */
#include "QueryStandIns.h"

#include "data/BuffDisable.h"
#include "data/BuffDisarm.h"
#include "data/BuffEscape.h"
#include "data/BuffImmobilize.h"
#include "data/BuffKnockDown.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/Equipment.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilWarrior.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeControllableConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "helpers/SearchISkillConstraints.h"

#include <functional>

namespace QueryTests {
namespace {

using Cindral::Config::SearchAllConstraints;
using Cindral::Config::SearchINodeControllableConstraints;
using Cindral::Config::SearchINodeDestroyableConstraints;
using Cindral::Config::SearchINodeSkillableConstraints;
using Cindral::Config::SearchISkillConstraints;

class PredicatesTest : public QueryFixture {
protected:
    std::shared_ptr<Data::Skill> Stride() const { return Asset<Data::Skill>("Stride"); }
};

// Life and activity of any entry: only a destroyable can be dead, and only a unit or an
// interactive object can be inactive.
TEST_F(PredicatesTest, AnyEntryIsDeadOnlyWhenDestroyableAndInactiveOnlyByItsOwnFlag)
{
    struct Row {
        const char* what;
        INode* entry;
        bool dead;
        bool active;
    };
    Probe* inactive = &Make("Benched")->Health(5);
    inactive->active = false;
    Lever* off = Make<Lever>("Seized lever");
    off->active = false;
    // The unit at health 0 and the one with no life are dead yet active, so life does not enter
    // into Active. "no life" never calls Health: its GetLife gives null, which must count as dead,
    // while plain nodes and levers count as alive.
    const std::vector<Row> rows{
        {"health 5", &Make("Hale")->Health(5), false, true},
        {"health 1", &Make("Scratched")->Health(1), false, true},
        {"health 0", &Make("Fallen")->Health(0), true, true},
        {"no life", Make("Hollow"), true, true},
        {"inactive unit", inactive, false, false},
        {"plain node", Make<Node>("Rubble"), false, true},
        {"interactive, on", Make<Lever>("Lever"), false, true},
        {"interactive, off", off, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SearchAllConstraints::Dead(row.entry), row.dead) << row.what;
        EXPECT_EQ(SearchAllConstraints::NotDead(row.entry), !row.dead) << row.what;
        EXPECT_EQ(SearchAllConstraints::Active(row.entry), row.active) << row.what;
    }

    // A node answers for the unit beside it on its object.
    EXPECT_FALSE(SearchAllConstraints::Active(inactive->GetGameObject()->AddComponent<Node>()));
    // With no unit on its object, the node has nothing to defer to and counts as active.
    EXPECT_TRUE(SearchAllConstraints::Active(Make<Node>("Crate")));
}

TEST_F(PredicatesTest, DestroyablesByLifeRevivalTargetingAndStealth)
{
    struct Row {
        const char* what;
        Probe* entity;
        // Rows fill these flags by position, and a flag left off the end of a row would silently
        // be false.
        bool active, dead, revivable, targetable, fullHealth, opportunity;
    };
    // Differs from the "Wreck" row only by this flag, which makes a dead unit both revivable and
    // targetable.
    Probe* fallenRevivable = &Make("Fallen trooper")->Health(0);
    fallenRevivable->revivable = true;
    // The unit's own active flag stays true, yet the row expects Active to be false: for
    // destroyables that predicate follows IsDestroyable. Its health still counts as full, 10 of
    // 10.
    Probe* sealed = &Make("Sealed")->Health(10);
    sealed->destroyable = false;
    // HasMaxHpHealth needs all 10: health 4 fails, and so does having no life.
    // CanReceiveOpportunityAttack is false only for the stealth and escape rows and stays true for
    // the dead, so it does not rule them out by itself.
    const std::vector<Row> rows{
        {"full health", &Make("Hale")->Health(10), true, false, false, true, true, true},
        {"wounded", &Make("Wounded")->Health(4), true, false, false, true, false, true},
        {"health 1", &Make("Scratched")->Health(1), true, false, false, true, false, true},
        {"dead, revivable", fallenRevivable, true, true, true, true, false, true},
        {"dead, not revivable", &Make("Wreck")->Health(0), true, true, false, false, false, true},
        {"no life", Make("Hollow"), true, true, false, false, false, true},
        {"not destroyable now", sealed, false, false, false, false, true, true},
        {"stealth of a subclass", &Make("Shade")->Health(10).Hold<Data::BuffMorvaneInfiltratorStealth>(), true, false,
         false, true, true, false},
        {"escaping", &Make("Runner")->Health(10).Hold<Data::BuffEscape>(), true, false, false, true, true, false},
        {"disabled", &Make("Stunned")->Health(10).Hold<Data::BuffDisable>(), true, false, false, true, true, true},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every row that disagrees.
    for (const Row& row : rows) {
        EXPECT_EQ(SearchINodeDestroyableConstraints::Active(row.entity), row.active) << row.what;
        EXPECT_EQ(SearchINodeDestroyableConstraints::Dead(row.entity), row.dead) << row.what;
        EXPECT_EQ(SearchINodeDestroyableConstraints::NotDead(row.entity), !row.dead) << row.what;
        EXPECT_EQ(SearchINodeDestroyableConstraints::Revivable(row.entity), row.revivable) << row.what;
        EXPECT_EQ(SearchINodeDestroyableConstraints::Targetable(row.entity), row.targetable) << row.what;
        EXPECT_EQ(SearchINodeDestroyableConstraints::HasMaxHpHealth(row.entity), row.fullHealth) << row.what;
        EXPECT_EQ(SearchINodeDestroyableConstraints::CanReceiveOpportunityAttack(row.entity), row.opportunity)
            << row.what;
    }
}

// The move, attack and action checks. A dead walker's move skill refuses its use check, which
// only CanDoMoveAction without a free move asks.
TEST_F(PredicatesTest, SkillOwnersMoveAttackAndActByTheirMoveSkillActionsAndMarkers)
{
    struct Row {
        const char* what;
        INodeSkillable* owner;
        bool canMove, moveAction, freeMoveAction, canAttack, canAct;
    };
    // The row expects this to stop only CanDoAction; the move and attack checks do not ask for an
    // action left.
    Probe* spent = &Make("Spent")->Health(10).Learn(Stride());
    spent->actionsLeft = false;
    Probe* benched = &Make("Benched")->Health(10).Learn(Stride());
    // Learn has already enabled the skill, so it is disabled afterwards. It is the only one
    // learned, so front() is the move skill.
    benched->skills.Disable(benched->skills.GetAllSkills().front());
    Turret* turret = Make<Turret>("Turret");
    // Turret has no Learn, so its steps are written out in the same order: owner first, then add,
    // then enable.
    auto turretMove = std::make_shared<Data::SkillInstance>(Stride(), false);
    turretMove->Initialize(nullptr, turret);
    turret->skills.Add(turretMove);
    turret->skills.Enable(turretMove);
    // The disable buff stops moving and acting but not attacking, immobilize stops only the three
    // move checks, and disarm stops attacking and acting but not moving. The turret fails CanMove
    // although its move skill satisfies both CanDoMoveAction calls, so the two predicates are not
    // interchangeable.
    const std::vector<Row> rows{
        {"walker", &Make("Walker")->Health(10).Learn(Stride()), true, true, true, true, true},
        {"no move skill", &Make("Rooted")->Health(10).Learn(Asset<Data::Skill>("Warrior Slash")), false, false, false,
         true, true},
        {"move skill disabled", benched, false, false, false, true, true},
        {"dead walker", &Make("Fallen")->Health(0).Learn(Stride()), true, false, true, true, true},
        {"no action left", spent, true, true, true, true, false},
        {"disabled", &Make("Stunned")->Health(10).Learn(Stride()).Hold<Data::BuffDisable>(), false, false, false, true,
         false},
        {"immobilized", &Make("Pinned")->Health(10).Learn(Stride()).Hold<Data::BuffImmobilize>(), false, false, false,
         true, true},
        {"disarmed", &Make("Unarmed")->Health(10).Learn(Stride()).Hold<Data::BuffDisarm>(), true, true, true, false,
         false},
        {"turret with a move skill", turret, false, true, true, true, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SearchINodeSkillableConstraints::CanMove(row.owner), row.canMove) << row.what;
        EXPECT_EQ(SearchINodeSkillableConstraints::CanDoMoveAction(row.owner, false), row.moveAction) << row.what;
        EXPECT_EQ(SearchINodeSkillableConstraints::CanDoMoveAction(row.owner, true), row.freeMoveAction) << row.what;
        EXPECT_EQ(SearchINodeSkillableConstraints::CanAttack(row.owner), row.canAttack) << row.what;
        EXPECT_EQ(SearchINodeSkillableConstraints::CanDoAction(row.owner), row.canAct) << row.what;
    }
}

// Whether a unit may still play: it must be able to act or move, be alive, standing, active,
// and not have ended its turn, whatever actions it has left.
TEST_F(PredicatesTest, UnitsPlayInTheirOrderAndCarryDronesByTheirItems)
{
    struct Row {
        const char* what;
        Probe* unit;
        bool activeAlive, canPlay, hasOrbdrone;
    };
    // Returns a reference so that Hold and Equip can follow. Each call makes a new unit with
    // health 10 and an enabled move skill, so rows share no state.
    auto walker = [&](const char* name) -> Probe& { return Make(name)->Health(10).Learn(Stride()); };
    Probe* ended = &walker("Done");
    ended->endedTurn = true;
    Probe* spentWalker = &walker("Tired");
    spentWalker->actionsLeft = false;
    // Pairs with the tired walker: neither has an action left, but this one has no move skill
    // either and so has nothing left to play.
    Probe* spentRooted = &Make("Stuck")->Health(10);
    spentRooted->actionsLeft = false;
    // The reverse case: the buff blocks moving while actionsLeft keeps its default of true, so
    // acting alone is enough to play.
    Probe* stuckButActing = &walker("Held").Hold<Data::BuffImmobilize>();
    Probe* inactive = &walker("Benched");
    inactive->active = false;
    // ActiveAlive is false only for the dead and the inactive unit. An ended turn or a knock-down
    // takes away CanPlay alone.
    const std::vector<Row> rows{
        {"ready", &walker("Ready"), true, true, false},
        {"ended its turn with actions left", ended, true, false, false},
        {"no action left, can still move", spentWalker, true, true, false},
        {"no action left, no move skill", spentRooted, true, false, false},
        {"immobilized, can still act", stuckButActing, true, true, false},
        {"dead", &Make("Fallen")->Health(0).Learn(Stride()), false, false, false},
        {"knocked down", &walker("Floored").Hold<Data::BuffKnockDown>(), true, false, false},
        {"inactive", inactive, false, false, false},
        {"drone carrier", &walker("Carrier").Equip(Asset<Data::Equipment>("Orbdrone Cradle")), true, true, true},
        {"other items", &walker("Guard").Equip(Asset<Data::Equipment>("Ember Glaive")), true, true, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SearchINodeControllableConstraints::ActiveAlive(row.unit), row.activeAlive) << row.what;
        EXPECT_EQ(SearchINodeControllableConstraints::CanPlay(row.unit), row.canPlay) << row.what;
        EXPECT_EQ(SearchINodeControllableConstraints::HasOrbdrone(row.unit), row.hasOrbdrone) << row.what;
    }
}

// A subclass of the commander's class is no commander.
class CommanderVariant : public NodeForgewright { };

TEST_F(PredicatesTest, OnlyTheCommandersOwnClassIsACommander)
{
    EXPECT_TRUE(SearchINodeControllableConstraints::IsForgewright(Make<NodeForgewright>("Aldren")));
    // A dynamic_cast to NodeForgewright would succeed on this object, so this line is what holds
    // the predicate to the exact class.
    EXPECT_FALSE(SearchINodeControllableConstraints::IsForgewright(Make<CommanderVariant>("Aldren's echo")));
    EXPECT_FALSE(SearchINodeControllableConstraints::IsForgewright(Make<NodeVexilWarrior>("Warrior")));
    EXPECT_FALSE(SearchINodeControllableConstraints::IsForgewright(Make("Trooper")));
}

// A passive skill is never usable; an active one is, until its owner dies.
TEST_F(PredicatesTest, PassiveSkillsAreNeverUsable)
{
    // The skills are read back by index below, so the learning order matters: slash is 0, bulwark
    // is 1.
    Probe& hale = Make("Hale")
                      ->Health(10)
                      .Learn(Asset<Data::Skill>("Warrior Slash"))
                      .Learn(Asset<Data::Skill>("Warrior Bulwark"));
    // Learns the same asset as the living unit's slash, so the owner's health of 0 is what makes
    // the answer differ.
    Probe& fallen = Make("Fallen")->Health(0).Learn(Asset<Data::Skill>("Warrior Slash"));
    const auto& skills = hale.skills.GetAllSkills();
    EXPECT_TRUE(SearchISkillConstraints::Usable(skills[0].get())) << "slash";
    EXPECT_FALSE(SearchISkillConstraints::Usable(skills[1].get())) << "bulwark";
    EXPECT_FALSE(SearchISkillConstraints::Usable(fallen.skills.GetAllSkills().front().get())) << "slash of the dead";
}

} // namespace
} // namespace QueryTests
