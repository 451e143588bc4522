// The legend's button hook: a focused button's actions go into the legend and come out again
// on deselection only where the legend still shows them; the variant that follows the
// button's NORMAL state; a disabled hook clears its lines.

#include "ui/ControllerHelperFixture.h"

#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/Button.h"
#include "ui/UiButtonControllerHelperUpdate.h"

namespace Cindral::Dungeon::UI::Testing {
namespace {

class ButtonHookTest : public ControllerHelperTest {
protected:
    ButtonHookTest()
    {
        legend = MakeLegend();
        ControllerManager::SetControllerHelper(legend);
    }
    ~ButtonHookTest() override { ControllerManager::SetControllerHelper(nullptr); }

    // A button with a hook that fills slots 1 and 3, the hook enabled once it is set up.
    UiButtonControllerHelperUpdate* MakeHook(bool needControlActive)
    {
        Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Hook");
        object = scene->CreateGameObject("Button");
        object->SetActive(false);
        object->AddComponent<Brasswick::Engine::Button>();
        button = object->AddComponent<Brasswick::UI::UiButton>();
        auto* hook = object->AddComponent<UiButtonControllerHelperUpdate>();
        hook->needControlActive = needControlActive;
        hook->slots[0] = {true, "DlcSchismar/ActionNavigate", Glyph::G_DPAD};
        hook->slots[2] = {true, "DlcSchismar/ActionNavigate", Glyph::G_SUBMIT};
        object->SetActive(true);
        return hook;
    }
    std::string Text(int slot) { return legend->GetAction(slot).text; }

    ControllerHelper* legend = nullptr;
    Brasswick::Engine::GameObject* object = nullptr;
    Brasswick::UI::UiButton* button = nullptr;
    Brasswick::Engine::BaseEventData data;
};

TEST_F(ButtonHookTest, SelectionFillsTheFlaggedSlotsAndDeselectionClearsOnlyTheLinesStillOwned)
{
    ASSERT_NE(legend, nullptr);
    MakeHook(true);
    EXPECT_EQ(Text(1), "") << "not selected when enabled";

    button->OnSelect(data);
    EXPECT_EQ(Text(1), "Navigate");
    EXPECT_EQ(legend->GetAction(1).globalAction, Glyph::G_DPAD);
    EXPECT_EQ(Text(2), "") << "unflagged slots are left alone";
    EXPECT_EQ(legend->GetAction(3).globalAction, Glyph::G_SUBMIT);

    // Another owner takes slot 3 meanwhile: the deselection leaves it.
    legend->SetAction3("Other", Glyph::G_CANCEL);
    button->OnDeselect(data);
    EXPECT_EQ(Text(1), "");
    EXPECT_EQ(legend->GetAction(1).globalAction, Glyph::NONE);
    EXPECT_EQ(Text(3), "Other");

    // A button that cannot be used pushes nothing.
    object->GetComponent<Brasswick::Engine::Button>()->SetInteractable(false);
    button->OnSelect(data);
    EXPECT_EQ(Text(1), "");
}

TEST_F(ButtonHookTest, WithoutControlItFillsOnEveryNormalStateAndClearsWhenDisabled)
{
    ASSERT_NE(legend, nullptr);
    auto* hook = MakeHook(false);
    EXPECT_EQ(Text(1), "Navigate") << "filled when enabled";
    legend->ClearHelper();
    button->UpdateState(Brasswick::UI::UiButton::STATE::HIGHLIGHTED);
    EXPECT_EQ(Text(1), "");
    button->UpdateState(Brasswick::UI::UiButton::STATE::NORMAL);
    EXPECT_EQ(Text(1), "Navigate");
    button->OnDeselect(data);
    EXPECT_EQ(Text(1), "Navigate") << "never cleared on deselection";

    hook->SetEnabled(false);
    EXPECT_EQ(Text(1), "");
    EXPECT_EQ(Text(3), "");
    button->UpdateState(Brasswick::UI::UiButton::STATE::NORMAL);
    EXPECT_EQ(Text(1), "") << "no longer listening";
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
