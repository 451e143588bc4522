#include "ui/widgets/WidgetsFixture.h"

#include "platform/input/DeviceEvent.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/UIMouseInfo.h"
#include "ui/mission/UIMouseInfoLine.h"
#include "ui/mission/UIText.h"

#include <gmock/gmock.h>

namespace WidgetTests {
namespace {

using ::testing::ElementsAre;
using Cindral::Dungeon::UI::UIMouseInfo;
using Cindral::Dungeon::UI::UIMouseInfoLine;
using Cindral::Dungeon::UI::UIText;

class TypedTextTest : public WidgetsTest {
protected:
    TypedTextTest()
    {
        Engine::GameObject* copy = app.Scenes().Instantiate("UI/TestTypedText", Object("Widgets"));
        text = copy ? copy->GetComponent<UIText>() : nullptr;
    }
    std::string Shown() const { return text->GetLabel()->Text(); }
    std::string Shadow() const { return text->GetLabelShadow()->Text(); }

    // The characters of the shown text that differ from the text typed; each one a "0" or a "1"
    // in place of a character other than a space.
    static int Flickered(const std::string& shown, const std::string& typed)
    {
        EXPECT_EQ(shown.size(), typed.size()) << shown << " / " << typed;
        int differing = 0;
        for (std::size_t i = 0; i < std::min(shown.size(), typed.size()); ++i) {
            if (shown[i] == typed[i]) continue;
            ++differing;
            EXPECT_TRUE(shown[i] == '0' || shown[i] == '1') << shown;
            EXPECT_NE(typed[i], ' ') << shown;
        }
        return differing;
    }

    UIText* text = nullptr;
};

// Shown: emptied at once, nothing typed for 0.1 s, then the upper-cased text typed over 0.5 s,
// the text typed so far mirrored into currentLabel and the shadow on every step.
TEST_F(TypedTextTest, TheTextIsTypedUpperCasedAfterADelayAndMirrored)
{
    ASSERT_NE(text, nullptr);
    text->canGlitch = false;
    text->Show("Old words");
    Seconds(1.0f);
    text->Show("Signal lost");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(text->currentLabel, "");
    EXPECT_EQ(Shadow(), "");
    Seconds(0.09f);
    EXPECT_EQ(Shown(), "") << "nothing before 0.1 s";
    Seconds(0.3f);
    const std::string partial = Shown();
    EXPECT_GT(partial.size(), 0u);
    EXPECT_LT(partial.size(), std::string("SIGNAL LOST").size());
    EXPECT_EQ(std::string("SIGNAL LOST").rfind(partial, 0), 0u) << partial;
    EXPECT_EQ(text->currentLabel, partial);
    EXPECT_EQ(Shadow(), partial);
    Seconds(0.25f);
    EXPECT_EQ(Shown(), "SIGNAL LOST");
    EXPECT_EQ(text->currentLabel, "SIGNAL LOST");
    EXPECT_EQ(Shadow(), "SIGNAL LOST");
}

// A colour gives the label its red, green and blue and keeps the label's own alpha; Hide
// empties it and hides it.
TEST_F(TypedTextTest, AColourKeepsTheLabelsAlphaAndHideEmptiesIt)
{
    ASSERT_NE(text, nullptr);
    text->Show("Warning", {1.0f, 0.2f, 0.1f, 1.0f});
    const Engine::Color color = text->GetLabel()->GetColor();
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.g, 0.2f);
    EXPECT_FLOAT_EQ(color.b, 0.1f);
    EXPECT_FLOAT_EQ(color.a, 0.75f);
    Seconds(1.0f);
    text->Hide();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(text->GetGameObject()->ActiveSelf());
    text->Show();
    EXPECT_TRUE(text->GetGameObject()->ActiveSelf());
}

// Every 0.25 s the shown text is rebuilt from the typed one with at most one character turned
// into "0" or "1"; spaces never change, so a text of spaces stays as it is.
TEST_F(TypedTextTest, TheFlickerChangesAtMostOneCharacterAndNeverASpace)
{
    ASSERT_NE(text, nullptr);
    text->Show("a b c d e f");
    Seconds(0.7f);
    ASSERT_EQ(text->currentLabel, "A B C D E F");
    int flickers = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        EXPECT_LE(Flickered(Shown(), text->currentLabel), 1);
        EXPECT_EQ(Shown(), Shadow());
        if (Shown() != text->currentLabel) ++flickers;
    }
    EXPECT_GT(flickers, 0) << "it does flicker";
    EXPECT_EQ(text->currentLabel, "A B C D E F") << "the typed text itself stays";

    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(UIText::Glitch("   "), "   ");
        EXPECT_EQ(UIText::Glitch(""), "") << "an empty text stays empty";
        EXPECT_LE(Flickered(UIText::Glitch("AB CD"), "AB CD"), 1);
    }
}

// Hovering it lists its descriptions in white in the cursor tooltip; leaving hides it.
TEST_F(TypedTextTest, HoveringShowsItsDescriptionsInTheTooltip)
{
    ASSERT_NE(text, nullptr);
    text->canGlitch = false;
    text->Show("Readout");
    Seconds(0.7f);
    const glm::vec2 at = text->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    Script().Queue(Next(), Engine::DeviceEvent::MouseMoveTo(at));
    Frames(1);
    auto* tooltip = UIManager::GetUI<UIMouseInfo>();
    ASSERT_EQ(tooltip->Lines().size(), 2u);
    EXPECT_EQ(tooltip->Lines()[0]->GetLabel()->Text(), "Signal strength");
    EXPECT_EQ(tooltip->Lines()[1]->GetLabel()->Text(), "Noise floor");
    const Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_EQ(tooltip->Lines()[1]->color, white);
    EXPECT_TRUE(Widget("MouseInfo")->ActiveSelf());
    Script().Queue(Next(), Engine::DeviceEvent::MouseMoveTo({5.0f, 5.0f}));
    Frames(1);
    EXPECT_FALSE(Widget("MouseInfo")->ActiveSelf());
}

} // namespace
} // namespace WidgetTests
