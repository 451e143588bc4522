/*
 * Runs the action that gives a buff to a holder and checks what the holder ends up with. A
 * template goes in, the action leaves its generated buff or null, and the tests compare that with
 * the holder's buff list and attribute modifiers. The cases cover repeated adds of one template
 * and a holder whose cleanse shortens or refuses certain kinds.
 */
#include "data/BuffHolderStandIn.h"

#include "actions/ActionINodeBuffableAdd.h"
#include "data/AttributeDamage.h"
#include "data/BuffAcid.h"
#include "data/BuffBurn.h"
#include "data/BuffCleansePassive.h"
#include "data/BuffDisable.h"
#include "data/BuffGeneric.h"
#include "data/BuffZorrikMovement.h"

#include <gtest/gtest.h>

#include <functional>

namespace BuffTests {
namespace {

using namespace Cindral::Dungeon::Data;
using Cindral::Dungeon::Actions::ActionINodeBuffableAdd;

// Builds a buff to serve as the template; the tests pass a turn count of -1 as well as positive
// ones.
template <class T>
std::shared_ptr<T> Template(int nbTurn)
{
    auto buff = std::make_shared<T>();
    buff->GetGuid();
    buff->nbTurn = nbTurn;
    return buff;
}

// Runs the action's effects directly and returns its generated buff, which is null when the holder
// kept the buff out.
std::shared_ptr<Buff> Add(BuffHolder* holder, std::shared_ptr<Buff> buff)
{
    ActionINodeBuffableAdd action(holder, std::move(buff));
    action.ManageGameEffects();
    return action.generatedBuff;
}

class BuffAddActionTest : public ::testing::Test {
protected:
    // Must stay above the holder: members are initialised in declaration order, and the holder is
    // obtained from the scene.
    BuffHolderScene scene;
    BuffHolder* holder = scene.Holder("Holder");
};

// A singleton kind given twice is held once; a plain modifier carrier twice, with both copies'
// modifiers.
TEST_F(BuffAddActionTest, ASingletonIsHeldOnceAndAGenericBuffOncePerAddWithItsModifiers)
{
    const auto stun = Template<BuffDisable>(1);
    Add(holder, stun);
    const auto second = Add(holder, stun);
    ASSERT_EQ(holder->buffs.GetList().size(), 1u);
    // The one entry left is the buff returned by the second add.
    EXPECT_EQ(holder->buffs.GetList()[0], second);

    auto fury = Template<BuffGeneric>(2);
    fury->AddModifier(Attribute::CreateDefault<AttributeDamage>(Brasswick::Engine::Guid::New(), 3.0f));
    const auto first = Add(holder, fury);
    const auto again = Add(holder, fury);
    int generic = 0;
    // Counts the entries that are not null, so an empty slot in the result would not pass for a
    // held buff.
    for (const auto& held : holder->buffs.Gets<BuffGeneric>()) generic += held ? 1 : 0;
    EXPECT_EQ(generic, 2);
    EXPECT_NE(first, again);
    EXPECT_EQ(first->modifiers.size(), 1u);
    EXPECT_EQ(again->modifiers.size(), 1u);
    const auto& given = holder->attributes.GetModifierList();
    // One modifier per add, since each of the two held buffs brings its own copy.
    ASSERT_EQ(given.size(), 2u);
    for (const auto& modifier : given) {
        EXPECT_NE(modifier, fury->modifiers[0]) << "the holder keeps its own clones";
        EXPECT_EQ(modifier->GetValue(), 3.0f);
    }
}

// What is tested: the cleanse of a holder of BuffCleansePassive.
// Actions: acid, burn, Zorrik movement and another kind, with 1, 3 and -1 turns, each given to
// a protected holder and to an unprotected one.
// Expected: the three kinds arrive a turn shorter above 1 turn and not at all otherwise; others as given.
TEST_F(BuffAddActionTest, ACleansingHolderShortensOrKeepsOutAcidBurnAndZorrikMovement)
{
    BuffHolder* unprotected = scene.Holder("Unprotected");
    // Only this holder gets the cleanse; the other one shows what the same buff does without it.
    holder->buffs.Add(Template<BuffCleansePassive>(-1));
    const struct {
        const char* kind;
        std::function<std::shared_ptr<Buff>(int)> make;
        bool cleansed;
    } kinds[] = {
        {"acid", Template<BuffAcid>, true},
        {"burn", Template<BuffBurn>, true},
        {"Zorrik movement", Template<BuffZorrikMovement>, true},
        {"another kind", Template<BuffGeneric>, false},
    };
    const struct {
        int nbTurn;
        // Zero can stand for a refusal because no row starts with 0 turns. From 3 turns a cleansed
        // buff arrives with 2, while 1 and -1 are both refused.
        int cleansedTo;  // 0: not added
    } turns[] = {{1, 0}, {3, 2}, {-1, 0}};
    for (const auto& kind : kinds) {
        for (const auto& turn : turns) {
            SCOPED_TRACE(std::string(kind.kind) + ", " + std::to_string(turn.nbTurn) + " turns");
            const auto buff = kind.make(turn.nbTurn);
            const auto held = Add(holder, buff);
            const int expected = kind.cleansed ? turn.cleansedTo : turn.nbTurn;
            if (expected == 0) {
                EXPECT_EQ(held, nullptr);
                EXPECT_FALSE(holder->buffs.Has(buff));
            } else {
                ASSERT_NE(held, nullptr);
                EXPECT_EQ(held->nbTurn, expected);
                EXPECT_TRUE(held->Equals(*buff));
            }
            // Checked before the same template goes to the unprotected holder, which must receive
            // the full number of turns.
            EXPECT_EQ(buff->nbTurn, turn.nbTurn) << "the template is left as it was";
            const auto plain = Add(unprotected, buff);
            ASSERT_NE(plain, nullptr);
            EXPECT_EQ(plain->nbTurn, turn.nbTurn);
        }
    }
}

} // namespace
} // namespace BuffTests
