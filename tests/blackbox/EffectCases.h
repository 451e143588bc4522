#pragma once

// Table rows for game effect tests, and the family rules every row is checked against: a
// constructor changes nothing, each Apply makes the row's change once, nothing is queued, and
// a missing subject is refused by name.

#include "blackbox/GameEffect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One effect: the state it starts from, the effect, and the state once it has been applied
// `applied` times (0: just built).
struct EffectCase {
    std::string name;
    std::function<void()> arrange;
    std::function<std::shared_ptr<Cindral::Dungeon::Blackbox::GameEffects::GameEffect>()> make;
    std::function<void(int applied)> expect;
};

// Each row: arranged, built, checked, then applied `applies` times, each time checked and
// with nothing queued.
inline void RunEffectCases(const std::vector<EffectCase>& cases, int applies, const std::function<bool()>& nothingQueued)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const auto effect = c.make();
        c.expect(0);
        for (int applied = 1; applied <= applies; ++applied) {
            effect->Apply();
            EXPECT_TRUE(nothingQueued());
            c.expect(applied);
        }
    }
}

// The effect is built without complaint and its Apply throws GameEffectError with the message.
inline void ExpectRefused(const std::function<std::shared_ptr<Cindral::Dungeon::Blackbox::GameEffects::GameEffect>()>& make,
                          const std::string& message)
{
    std::shared_ptr<Cindral::Dungeon::Blackbox::GameEffects::GameEffect> effect;
    ASSERT_NO_THROW(effect = make());
    try {
        effect->Apply();
        ADD_FAILURE() << "no error";
    } catch (const Cindral::Dungeon::Blackbox::GameEffects::GameEffectError& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}
