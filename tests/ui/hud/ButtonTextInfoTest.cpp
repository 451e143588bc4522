// A button's events driving a floating text: the first line translated and coloured, kept up
// or hidden at once, and a button without its text.

#include "ui/hud/UnitHudFixture.h"

#include "framework/UI/Buttons/UiButton.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerEventData.h"
#include "platform/util/Color.h"
#include "ui/buttons/UiButtonEventHUDTextInfo.h"
#include "ui/hud/HUDTextInfo.h"

#include <memory>

namespace UnitHudTests {
namespace {

using Cindral::Dungeon::UI::UiButtonEventDataHUDTextInfo;
using Cindral::Dungeon::UI::UiButtonEventHUDTextInfo;
using Cindral::Dungeon::UI::HUDTextInfo;
using LINE = HUDTextInfo::LINE;

class ButtonTextInfoTest : public UnitHudFixture {
protected:
    // A button whose enter shows the line for good and whose exit hides the text.
    UiButtonEventHUDTextInfo* Reacting(HUDTextInfo* panel)
    {
        GameObject* object = scene->CreateGameObject("Reacting");
        object->AddComponent<Engine::RectTransform>();
        object->AddComponent<Engine::Button>();
        object->AddComponent<Brasswick::UI::UiButton>();
        auto* reaction = object->AddComponent<UiButtonEventHUDTextInfo>();
        reaction->hudTextInfo.Set(panel);
        reaction->txtLine1 = "UI/BtnClose";
        reaction->colorTxtLine1 = {0.0f, 1.0f, 0.0f, 1.0f};
        reaction->onPointerEnter = std::make_shared<UiButtonEventDataHUDTextInfo>();
        reaction->onPointerEnter->showLine1 = true;
        reaction->onPointerExit = std::make_shared<UiButtonEventDataHUDTextInfo>();
        reaction->onPointerExit->forceHide = true;
        return reaction;
    }
    static void Send(GameObject* object, void (Engine::IPointerEnterHandler::*method)(Engine::PointerEventData&))
    {
        Engine::PointerEventData data;
        Engine::ExecuteEvents::Execute(object, data, method);
    }
    static void SendExit(GameObject* object)
    {
        Engine::PointerEventData data;
        Engine::ExecuteEvents::Execute(object, data, &Engine::IPointerExitHandler::OnPointerExit);
    }
};

// What is tested: the enter writes the translated term in the authored colour and keeps the
// line up past any timed show; the exit hides the whole text at once.
TEST_F(ButtonTextInfoTest, TheButtonsEventsShowTheTranslatedLineAndHideIt)
{
    ASSERT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
    GameObject* made = Make("HUD/TextInfo");
    auto* panel = made ? made->GetComponent<HUDTextInfo>() : nullptr;
    ASSERT_NE(panel, nullptr);
    panel->Initialize();
    UiButtonEventHUDTextInfo* reaction = Reacting(panel);
    Tick();

    Send(reaction->GetGameObject(), &Engine::IPointerEnterHandler::OnPointerEnter);
    EXPECT_EQ(panel->Text(LINE::LINE_1), "Close");
    EXPECT_EQ(panel->LineColor(LINE::LINE_1), (Engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    Seconds(3.0f);
    EXPECT_TRUE(panel->LineObject(LINE::LINE_1)->ActiveSelf()) << "shown with no time limit" << log->Text();

    SendExit(reaction->GetGameObject());
    EXPECT_FALSE(panel->LineObject(LINE::LINE_1)->ActiveSelf());
}

// What is tested: without its floating text the reaction does nothing and warns once.
TEST_F(ButtonTextInfoTest, WithoutItsTextTheReactionWarnsOnce)
{
    UiButtonEventHUDTextInfo* reaction = Reacting(nullptr);
    Tick();
    Send(reaction->GetGameObject(), &Engine::IPointerEnterHandler::OnPointerEnter);
    SendExit(reaction->GetGameObject());
    EXPECT_EQ(log->Count(LogType::Warning, {"UiButtonEventHUDTextInfo", "Reacting"}), 1) << log->Text();
}

} // namespace
} // namespace UnitHudTests
