// The campaign's awakening gauge on its shipped template: its labels and width for a
// countdown, the campaign's awakening option, listening only while shown, and its start-up.

#include "hub/HubWidgetsFixture.h"

#include "hub/UIStarholdAwakeningGauge.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace SaveTests {
namespace {

using Cindral::Hub::UIStarholdAwakeningGauge;

// Every test asserts the gauge before touching it, since a constructor cannot hold a fatal
// assertion that would stop the test.
class AwakeningGaugeTest : public HubWidgetsTest {
protected:
    AwakeningGaugeTest() { gauge = Make<UIStarholdAwakeningGauge>("UI/Hub/AwakeningGauge"); }

    // Measures the bar object behind Gauge(), not the root of the template.
    glm::vec2 GaugeSize() const { return gauge->Gauge()->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()->SizeDelta(); }
    // Reads the label's own flag, so the answer does not depend on whether the gauge above it is
    // active.
    static bool Shown(const Brasswick::Engine::Label* label) { return label->GetGameObject()->ActiveSelf(); }

    UIStarholdAwakeningGauge* gauge = nullptr;
};

TEST_F(AwakeningGaugeTest, ACountdownShowsItsPercentageOnTheLabelOfItsHalfAndSizesTheBar)
{
    ASSERT_NE(gauge, nullptr);
    // Must be read before a countdown resizes the bar, because every expected width below is a
    // fraction of it.
    const float full = gauge->GetWidth();
    ASSERT_GT(full, 0.0f) << "the full width is the bar's own at creation";
    // 50 still belongs to the lower label and 51 is the first value of the upper one. A null text
    // skips the text check, as both labels are then hidden.
    const struct {
        bool awakening;
        float value;
        bool lower;
        bool upper;
        const char* text;
        float width;
    } cases[] = {
        {true, 50, true, false, "50%", 0.5f * full},
        {true, 51, false, true, "51%", 0.51f * full},
        {true, 0, true, false, "0%", 0.0f},
        {true, 100, false, true, "100%", full},
        {false, 40, false, false, nullptr, full},  // the option off: full bar, no percentage
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.awakening ? " on" : " off"));
        Hub().Settings().Awakening(c.awakening);
        // Called directly rather than through the event, so this table does not depend on the
        // gauge being subscribed.
        gauge->OnCountdownValueChanged(c.value);
        EXPECT_EQ(Shown(gauge->TxtCountdownInfFifty()), c.lower);
        EXPECT_EQ(Shown(gauge->TxtCountdownSupFifty()), c.upper);
        if (c.text) {
            EXPECT_EQ(gauge->TxtCountdownInfFifty()->Text(), c.text);
            EXPECT_EQ(gauge->TxtCountdownSupFifty()->Text(), c.text);
        }
        EXPECT_FLOAT_EQ(GaugeSize().x, c.width);
        EXPECT_FLOAT_EQ(GaugeSize().y, UIStarholdAwakeningGauge::kHeight);
        // GetWidth ignores the option: with it off, 40 still gives 0.4 of the full width while the
        // bar itself stays full.
        EXPECT_FLOAT_EQ(gauge->GetWidth(c.value), c.value * 0.01f * full);
    }
}

TEST_F(AwakeningGaugeTest, ItHearsTheCountdownOnlyWhileShownAndNeverOnceDestroyed)
{
    ASSERT_NE(gauge, nullptr);
    // Other listeners may already be subscribed, so later counts are compared with this baseline
    // and not with zero.
    const std::size_t others = StarholdConfig::OnCountdownValueChanged.Count();
    EXPECT_FALSE(gauge->GetGameObject()->ActiveSelf()) << "deactivated when it starts";

    StarholdConfig::OverallVexilCountdown(70);
    EXPECT_FALSE(Shown(gauge->TxtCountdownSupFifty())) << "hidden, it did not hear 70";

    gauge->Show();
    EXPECT_EQ(StarholdConfig::OnCountdownValueChanged.Count(), others + 1);
    StarholdConfig::OverallVexilCountdown(70);
    EXPECT_EQ(gauge->TxtCountdownSupFifty()->Text(), "70%");

    gauge->Hide();
    EXPECT_EQ(StarholdConfig::OnCountdownValueChanged.Count(), others);
    // Both labels take the text of any value heard, so hearing 20 would have turned this one into
    // "20%".
    StarholdConfig::OverallVexilCountdown(20);
    EXPECT_EQ(gauge->TxtCountdownSupFifty()->Text(), "70%");

    gauge->Show();
    gauge->Show();
    EXPECT_EQ(StarholdConfig::OnCountdownValueChanged.Count(), others + 1) << "one subscription however often shown";
    Brasswick::Engine::GameObject::Destroy(gauge->GetGameObject());
    // Destruction is deferred, so a frame has to pass before the subscription can be expected to
    // be gone.
    Frames(1);
    EXPECT_EQ(StarholdConfig::OnCountdownValueChanged.Count(), others);
    StarholdConfig::OverallVexilCountdown(30);  // would reach a destroyed gauge
}

TEST_F(AwakeningGaugeTest, InitializeShowsTheGaugeOnlyOnceBackFromTheTutorialAndAppliesTheCountdown)
{
    ASSERT_NE(gauge, nullptr);
    // Written to the story directly, not through StarholdConfig, so the text below has to come
    // from Initialize.
    TheStory().overallVexilCountdown = 30;
    gauge->Initialize();
    EXPECT_FALSE(gauge->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gauge->TxtCountdownInfFifty()->Text(), "30%") << "applied while hidden too";

    TheStory().EndBackFromTutorial();
    TheStory().overallVexilCountdown = 64;
    gauge->Initialize();
    EXPECT_TRUE(gauge->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gauge->TxtCountdownSupFifty()->Text(), "64%");
    Frames(2);
    EXPECT_TRUE(gauge->GetGameObject()->ActiveSelf()) << "its first frame does not hide it again";
}

TEST_F(AwakeningGaugeTest, WithoutACampaignItShowsZero)
{
    ASSERT_NE(gauge, nullptr);
    // With no campaign to read, the countdown counts as 0 and the bar is empty, unlike the full
    // bar of the switched-off option.
    SaveManager::Unload();
    gauge->Initialize();
    EXPECT_FALSE(gauge->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gauge->TxtCountdownInfFifty()->Text(), "0%");
    EXPECT_FLOAT_EQ(GaugeSize().x, 0.0f);
}

} // namespace
} // namespace SaveTests
