#include "support/FixedRandom.h"
#include "support/GameContent.h"

#include "platform/core/Random.h"
#include "ui/SpriteBank.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {
namespace {

using Brasswick::Engine::Random;
using Names = std::vector<std::string>;

class SpriteBankTest : public ::testing::Test {
protected:
    ~SpriteBankTest() override { Random::ResetSource(); }

    // The bank's pick with the generator answering `answer` from [0, count); the draws made.
    std::string Pick(const SpriteBank& bank, const Names& leaveOut, int count, int answer, int& draws)
    {
        auto random = std::make_shared<FixedRandom>(ScriptedRandom::Int(0, count, answer).raw);
        Random::SetSource(random);
        const std::string picked = bank.GetRandom(leaveOut);
        draws = random->draws;
        return picked;
    }

    GameContent content;
};

// What: the random picture of the shipped loading bank, with pictures left out.
// Actions: pick with each answer of the generator, leaving out none, two, then all three.
// End state: the answer indexes what is left; with two left out the third always; with all left
// out, and from a bank with no pictures, nothing and no draw.
TEST_F(SpriteBankTest, ThePickIsDrawnAmongThePicturesNotLeftOut)
{
    const auto bank = content.Named<SpriteBank>("SpriteBank_LoadingPictures");
    ASSERT_NE(bank, nullptr);
    const Names all{"Loading/ForgeHall", "Loading/StarholdBridge", "Loading/SethnarRuins"};
    ASSERT_EQ(bank->sprites, all);
    int draws = 0;
    for (int answer = 0; answer < 3; ++answer) {
        EXPECT_EQ(Pick(*bank, {}, 3, answer, draws), all[answer]);
        EXPECT_EQ(draws, 1);
    }
    const Names leaveTwo{"Loading/StarholdBridge", "Loading/ForgeHall", "Loading/NotInTheBank"};
    EXPECT_EQ(Pick(*bank, leaveTwo, 1, 0, draws), "Loading/SethnarRuins");
    EXPECT_EQ(Pick(*bank, {"Loading/ForgeHall"}, 2, 1, draws), "Loading/SethnarRuins");
    EXPECT_EQ(Pick(*bank, all, 1, 0, draws), "");
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(bank->sprites, all) << "the bank's own list is untouched";

    const auto unfilled = content.Named<SpriteBank>("SpriteBank_Unfilled");
    ASSERT_NE(unfilled, nullptr);
    EXPECT_EQ(Pick(*unfilled, {}, 1, 0, draws), "");
    EXPECT_EQ(draws, 0);
}

} // namespace
} // namespace Cindral::UI
