#include "ui/widgets/WidgetsFixture.h"

#include "hub/Canticle.h"
#include "platform/content/ContentRegistry.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/UICanticleCard.h"

#include <gmock/gmock.h>

#include <memory>

namespace WidgetTests {
namespace {

using ::testing::IsEmpty;
using Cindral::Dungeon::UI::UICanticleCard;
using Cindral::Hub::Canticle;

class CanticleCardTest : public WidgetsTest {
protected:
    UICanticleCard* Card(const char* templatePath)
    {
        Engine::GameObject* copy = app.Scenes().Instantiate(templatePath, Object("Widgets"));
        EXPECT_NE(copy, nullptr) << templatePath;
        return copy ? copy->GetComponent<UICanticleCard>() : nullptr;
    }
    std::shared_ptr<Canticle> Yssalune()
    {
        auto canticle = Engine::ContentRegistry::Current()->FindByName<Canticle>("Canticle_Yssalune");
        EXPECT_NE(canticle, nullptr);
        return canticle;
    }
};

// A shipped canticle with three description items: its icon, its translated name, three effect
// lines each ending with a line break (parameters filled in), and its fluff where the card has
// a fluff text.
TEST_F(CanticleCardTest, TheCardShowsTheCanticlesNameEffectLinesAndFluff)
{
    const auto canticle = Yssalune();
    ASSERT_EQ(canticle->GetDescription().size(), 3u);
    for (const char* templatePath : {"UI/TestCanticleCard", "UI/TestCanticleCardNoFluff"}) {
        SCOPED_TRACE(templatePath);
        UICanticleCard* card = Card(templatePath);
        ASSERT_NE(card, nullptr);
        card->Hide();
        card->Initialize(canticle);
        EXPECT_TRUE(card->GetGameObject()->ActiveSelf());
        EXPECT_EQ(card->GetCanticle(), canticle);
        EXPECT_EQ(card->ImgIcon()->SpriteName(), "pictures/ui/canticles/Canticle_Yssalune.png");
        EXPECT_EQ(card->CanticleName()->Text(), "Yssalune");
        EXPECT_EQ(card->CanticleEffect()->Text(),
                  "Allies recover armour at the start of their turn.\n+2 movement for commanders.\nLasts until the battle ends.\n");
        if (Engine::Label* fluff = card->CanticleFluff()) {
            EXPECT_EQ(fluff->Text(), "The tide remembers every oath.");
        } else {
            EXPECT_STREQ(templatePath, "UI/TestCanticleCardNoFluff");
        }
    }
}

// Each card's mask has a material of its own: an effect on one leaves the others alone.
TEST_F(CanticleCardTest, EachCardsMaskHasItsOwnMaterial)
{
    UICanticleCard* first = Card("UI/TestCanticleCard");
    UICanticleCard* second = Card("UI/TestCanticleCard");
    ASSERT_TRUE(first && second);
    Engine::Material& a = first->Mask()->GetMaterial();
    Engine::Material& b = second->Mask()->GetMaterial();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.Shader(), "UI/CanticleMask");
    a.SetFloat("_Reveal", 0.5f);
    EXPECT_FALSE(b.HasProperty("_Reveal"));
}

// A click hands the card's canticle to its owner's callback; without one it does nothing.
TEST_F(CanticleCardTest, AClickHandsTheCanticleToTheOwner)
{
    UICanticleCard* card = Card("UI/TestCanticleCard");
    ASSERT_NE(card, nullptr);
    card->Initialize(Yssalune());
    Frames(1);
    const glm::vec2 at = card->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    Script().Click(Next(), 0, at);
    Frames(2);
    std::vector<std::shared_ptr<Canticle>> chosen;
    card->onClick = [&chosen](const std::shared_ptr<Canticle>& canticle) { chosen.push_back(canticle); };
    Script().Click(Next(), 0, at);
    Frames(2);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], Yssalune());
}

// A canticle without icon hides the card's icon rather than drawing a blank square; the next
// canticle with one shows it again.
TEST_F(CanticleCardTest, AnIconlessCanticleHidesTheCardsIcon)
{
    UICanticleCard* card = Card("UI/TestCanticleCard");
    ASSERT_NE(card, nullptr);
    auto iconless = std::make_shared<Canticle>(*Yssalune());
    iconless->icon.clear();
    card->Initialize(iconless);
    EXPECT_FALSE(card->ImgIcon()->GetGameObject()->ActiveSelf());
    card->Initialize(Yssalune());
    EXPECT_TRUE(card->ImgIcon()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(card->ImgIcon()->SpriteName(), Yssalune()->icon);
}

// A card given no canticle warns, naming the card, and keeps what it showed.
TEST_F(CanticleCardTest, ACardWithoutCanticleIsWarned)
{
    UICanticleCard* card = Card("UI/TestCanticleCard");
    ASSERT_NE(card, nullptr);
    card->Initialize(Yssalune());
    ClearProblems();
    card->Initialize(nullptr);
    ASSERT_EQ(Problems().size(), 1u);
    EXPECT_NE(Problems()[0].find("TestCanticleCard"), std::string::npos) << Problems()[0];
    EXPECT_EQ(card->GetCanticle(), Yssalune());
    EXPECT_EQ(card->CanticleName()->Text(), "Yssalune");
}

} // namespace
} // namespace WidgetTests
