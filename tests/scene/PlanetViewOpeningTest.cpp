// The opening of the introduction screens' planet view: a rotator, an effects object and the
// portal cards, as scene objects. Frames are the headless 1/30 s.

#include "framework/sound/SoundTestSupport.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "scene/intro/PlanetViewOpening.h"

namespace SceneClipTests {
namespace {

using namespace Brasswick::Engine;
using Cindral::Scene::PlanetViewOpening;

class PlanetViewOpeningTest : public SoundTests::SoundFixture {
protected:
    PlanetViewOpeningTest()
    {
        rotator = scene->CreateGameObject("Rotator");
        rotator->SetActive(false);
        fxs = scene->CreateGameObject("Fxs");
        fxs->SetActive(false);
        cards = scene->CreateGameObject("PortalCards");
        cards->SetActive(false);
    }

    GameObject* rotator = nullptr;
    GameObject* fxs = nullptr;
    GameObject* cards = nullptr;
};

// What is tested: the planet view's opening, step by step.
// Actions: the opening started; 1 s, then 1.6 s more, then 0.6 s more.
// Expected: the rotator shows at once at no size, still growing at 1 s with the effects and the
// cards hidden; at 2.6 s it is full size, the effects and the cards show and the cards start
// 5 below; 0.6 s later the cards stand at 2 below.
TEST_F(PlanetViewOpeningTest, TheRotatorGrowsThenTheEffectsShowAndTheCardsRise)
{
    PlanetViewOpening::Start(*rotator, fxs, cards, nullptr, 2.0f);
    EXPECT_TRUE(rotator->ActiveSelf());
    EXPECT_EQ(rotator->GetTransform().LocalScale(), glm::vec3(0.0f));

    Seconds(1.0f);
    EXPECT_GT(rotator->GetTransform().LocalScale().x, 0.0f);
    EXPECT_LT(rotator->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(fxs->ActiveSelf()) << "the effects wait for the full size";
    EXPECT_FALSE(cards->ActiveSelf());

    Seconds(1.6f);
    EXPECT_FLOAT_EQ(rotator->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(fxs->ActiveSelf());
    EXPECT_TRUE(cards->ActiveSelf());
    EXPECT_LT(cards->GetTransform().LocalPosition().y, -2.0f);

    Seconds(0.6f);
    EXPECT_NEAR(cards->GetTransform().LocalPosition().y, -2.0f, 1e-3f);
}

// What is tested: a planet view authored without effects or cards.
// Expected: the rotator still grows to full size.
TEST_F(PlanetViewOpeningTest, WithoutEffectsOrCardsTheRotatorStillGrows)
{
    PlanetViewOpening::Start(*rotator, nullptr, nullptr, nullptr, 1.0f);
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(rotator->GetTransform().LocalScale().x, 1.0f);
}

} // namespace
} // namespace SceneClipTests
