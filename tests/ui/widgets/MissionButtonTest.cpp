#include "ui/widgets/WidgetsFixture.h"

#include "platform/input/DeviceEvent.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/UIBtn.h"
#include "ui/mission/UIMouseInfo.h"

#include <gmock/gmock.h>

namespace WidgetTests {
namespace {

using Cindral::Dungeon::UI::UIBtn;
using Cindral::Dungeon::UI::UIMouseInfo;

const Engine::Color kNormal{0.9f, 0.8f, 0.7f, 1.0f};
const Engine::Color kGreyed{0.5f, 0.5f, 0.5f, 0.8f};

class MissionButtonTest : public WidgetsTest {
protected:
    MissionButtonTest()
    {
        object = app.Scenes().Instantiate("UI/TestMissionButton", Object("Widgets"));
        button = object ? object->GetComponent<UIBtn>() : nullptr;
        app.Tick();
    }

    // The look: image colour, and which border shows ("normal", "hover", or both/none).
    Engine::Color ImageColor() const { return button->GetImage()->GetColor(); }
    std::string Border() const
    {
        const bool normal = button->GetBorderNormal()->GetGameObject()->ActiveSelf();
        const bool hover = button->GetBorderHover()->GetGameObject()->ActiveSelf();
        return normal == hover ? "both or none" : normal ? "normal" : "hover";
    }
    void PointerOn() { Move(object->GetComponent<Engine::RectTransform>()->ScreenRect().Center()); }
    void PointerOff() { Move({5.0f, 5.0f}); }
    void Move(glm::vec2 at)
    {
        Script().Queue(Next(), Engine::DeviceEvent::MouseMoveTo(at));
        Frames(1);
    }
    static Engine::Color WithAlpha(Engine::Color color, float alpha)
    {
        color.a = alpha;
        return color;
    }

    Engine::GameObject* object = nullptr;
    UIBtn* button = nullptr;
};

// Made: dimmed to 0.8 with its normal border; the pointer lights it to 1 with the hover border
// and leaving dims it back; a click lights it.
TEST_F(MissionButtonTest, ThePointerLightsTheButtonAndLeavingDimsIt)
{
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ImageColor(), WithAlpha(kNormal, 0.8f));
    EXPECT_EQ(Border(), "normal");
    PointerOn();
    EXPECT_EQ(ImageColor(), WithAlpha(kNormal, 1.0f));
    EXPECT_EQ(Border(), "hover");
    PointerOff();
    EXPECT_EQ(ImageColor(), WithAlpha(kNormal, 0.8f));
    EXPECT_EQ(Border(), "normal");

    Script().Click(Next(), 0, object->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    Frames(2);
    EXPECT_EQ(ImageColor(), WithAlpha(kNormal, 1.0f));
}

// Not interactable it greys out (0.5, 0.5, 0.5 at 0.8) and ignores the pointer; made so while
// hovered it keeps its hover look until it is interactable again and the pointer leaves.
TEST_F(MissionButtonTest, ANonInteractableButtonGreysOutAndKeepsAHoverLookUntilLeftInteractable)
{
    ASSERT_NE(button, nullptr);
    button->SetInteractable(false);
    EXPECT_EQ(ImageColor(), kGreyed);
    PointerOn();
    EXPECT_EQ(Border(), "normal") << "no hover while not interactable";
    EXPECT_EQ(ImageColor(), kGreyed);
    PointerOff();

    button->SetInteractable(true);
    EXPECT_EQ(ImageColor(), WithAlpha(kNormal, 0.8f));
    PointerOn();
    button->SetInteractable(false);
    PointerOff();
    EXPECT_EQ(Border(), "hover") << "left while not interactable: the hover look stays";
    button->SetInteractable(true);
    EXPECT_EQ(Border(), "hover");
    PointerOn();
    PointerOff();
    EXPECT_EQ(Border(), "normal");
    EXPECT_EQ(ImageColor(), WithAlpha(kNormal, 0.8f));
}

// Leaving the button always hides the cursor tooltip, interactable or not.
TEST_F(MissionButtonTest, LeavingAlwaysHidesTheTooltip)
{
    ASSERT_NE(button, nullptr);
    auto* tooltip = UIManager::GetUI<UIMouseInfo>();
    for (bool interactable : {true, false}) {
        SCOPED_TRACE(interactable);
        button->SetInteractable(interactable);
        PointerOn();
        tooltip->AddLine("Help", {1.0f, 1.0f, 1.0f, 1.0f});
        tooltip->Show();
        PointerOff();
        EXPECT_FALSE(Widget("MouseInfo")->ActiveSelf());
        EXPECT_TRUE(tooltip->Lines().empty());
    }
}

} // namespace
} // namespace WidgetTests
