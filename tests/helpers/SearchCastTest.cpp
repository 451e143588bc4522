#include "helpers/SearchCast.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Cindral::Config::SearchCast;

// Capability interfaces sharing a virtual base, as the entity interfaces do, and classes that
// lay them out differently.
struct Thing {
    virtual ~Thing() = default;
};
struct Hurtable : virtual Thing {
    int health = 0;
};
struct Movable : virtual Thing {
    int steps = 0;
};
struct Walker : Hurtable, Movable {};
struct Crate : Hurtable {};
struct Padded : Movable {
    char padding[40] = {};
};
// Hurtable sits behind a padded base here, so it is at another distance than in Walker.
struct HeavyWalker : Padded, Hurtable {};

// A class holding a non-virtual base twice: casts from either copy must land on the one
// Hurtable, and a cast to the doubled base is ambiguous.
struct Tag {
    virtual ~Tag() = default;
};
struct LeftTag : Tag {};
struct RightTag : Tag {};
struct Doubled : LeftTag, RightTag, Hurtable {};
// Two copies of a derived class: a cast from a Tag to it finds the copy that holds that Tag.
struct Marked : Tag {
    int mark = 0;
};
struct FirstMarked : Marked {};
struct SecondMarked : Marked {};
struct TwoMarked : FirstMarked, SecondMarked {};

// Each row casts twice: the first fills the memo, the second reads it; both must answer as
// dynamic_cast does, for every object (two objects of one class hold different values, so a
// remembered pointer instead of a remembered distance would read the first object's).
TEST(SearchCastTest, AnswersAsDynamicCastForEveryClassAndSourceSubobject)
{
    Walker walkerA;
    Walker walkerB;
    HeavyWalker heavy;
    Crate crate;
    walkerA.health = 11;
    walkerB.health = 22;
    heavy.health = 33;
    crate.health = 44;
    walkerA.steps = 1;
    walkerB.steps = 2;
    heavy.steps = 3;

    struct Row {
        std::string what;
        Movable* from;
        int health; // -1: not hurtable
    };
    const Row rows[] = {
        {"first walker", &walkerA, 11},
        {"second walker, same class", &walkerB, 22},
        {"other layout", &heavy, 33},
        {"first walker again", &walkerA, 11},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what + (pass ? " (remembered)" : ""));
            Hurtable* cast = SearchCast<Hurtable>(row.from);
            EXPECT_EQ(cast, dynamic_cast<Hurtable*>(row.from));
            ASSERT_NE(cast, nullptr);
            EXPECT_EQ(cast->health, row.health);
            // And back, from the other capability.
            EXPECT_EQ(SearchCast<Movable>(cast), row.from);
        }
    }

    // A class without the capability: null, remembered as null; and a null source.
    Thing* plain = &crate;
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(SearchCast<Movable>(plain), nullptr);
        EXPECT_EQ(SearchCast<Hurtable>(plain), &crate);
    }
    EXPECT_EQ(SearchCast<Hurtable>(static_cast<Movable*>(nullptr)), nullptr);

    Doubled doubled;
    doubled.health = 55;
    Tag* left = static_cast<LeftTag*>(&doubled);
    Tag* right = static_cast<RightTag*>(&doubled);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(SearchCast<Hurtable>(left), static_cast<Hurtable*>(&doubled));
        EXPECT_EQ(SearchCast<Hurtable>(right), static_cast<Hurtable*>(&doubled));
        EXPECT_EQ(SearchCast<RightTag>(left), static_cast<RightTag*>(&doubled));
        EXPECT_EQ(SearchCast<LeftTag>(right), static_cast<LeftTag*>(&doubled));
        EXPECT_EQ(SearchCast<Tag>(static_cast<Hurtable*>(&doubled)), nullptr);
    }

    TwoMarked two;
    static_cast<FirstMarked&>(two).mark = 1;
    static_cast<SecondMarked&>(two).mark = 2;
    Tag* first = static_cast<FirstMarked*>(&two);
    Tag* second = static_cast<SecondMarked*>(&two);
    for (int pass = 0; pass < 2; ++pass) {
        Marked* fromFirst = SearchCast<Marked>(first);
        Marked* fromSecond = SearchCast<Marked>(second);
        ASSERT_NE(fromFirst, nullptr);
        ASSERT_NE(fromSecond, nullptr);
        EXPECT_EQ(fromFirst->mark, 1);
        EXPECT_EQ(fromSecond->mark, 2);
    }
}

} // namespace
