/*
 * Shows the tutorial display at the back of UITutoStoryManager's list, one translated line at a
 * time. The manager's OnOpened event calls Show, which starts at the first line, and the button
 * calls Continue, which moves to the next line or ends the display. The member line indexes the
 * messages of the last display, so it has to return to 0 whenever another display takes that
 * place.
 */
#include "ui/mission/UITutoStoryPopup.h"

#include "framework/Delegates/Delegate.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UITutoStoryManager.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;
using Manager = ::Cindral::UI::UITutoStoryManager;

void UITutoStoryPopup::LoadFields(const FieldReader& fields)
{
    txtMessage = fields.GetString("txtMessage", txtMessage);
    btnContinue = fields.GetString("btnContinue", btnContinue);
}

void UITutoStoryPopup::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtMessage", txtMessage, "label");
    ChildPath::Check<Button>(fields, *GetGameObject(), "btnContinue", btnContinue, "button");
}

void UITutoStoryPopup::Initialize()
{
    if (!listening) {
        Manager::OnOpened.Add(Brasswick::Delegates::Delegate<>{this, &UITutoStoryPopup::Show});
        listening = true;
    }
    // A negative value means no click listener yet. If the button is not found it stays negative,
    // and a later Initialize tries again.
    if (continueListener < 0) {
        if (Button* button = ChildPath::Find<Button>(*GetGameObject(), btnContinue)) {
            continueListener = button->OnClick().AddListener([this] { Continue(); });
        }
    }
    Hide();
}

void UITutoStoryPopup::Awake()
{
    // The mission interface initialises and hides its screens before they wake; one that wakes
    // uninitialised is on its own.
    if (!listening) Initialize();
}

UITutoStoryPopup::~UITutoStoryPopup()
{
    StopListening();
}

void UITutoStoryPopup::OnDestroy()
{
    StopListening();
}

// Runs from both OnDestroy and the destructor; the flag makes the second call do nothing. The
// delegate holds a plain pointer to this popup, so it must not stay in the manager's event.
void UITutoStoryPopup::StopListening()
{
    if (listening) Manager::OnOpened.Remove(Brasswick::Delegates::Delegate<>{this, &UITutoStoryPopup::Show});
    listening = false;
}

void UITutoStoryPopup::Hide()
{
    GetGameObject()->SetActive(false);
}

void UITutoStoryPopup::Show()
{
    line = 0;
    ShowLine();
}

void UITutoStoryPopup::Continue()
{
    // The display may have ended elsewhere since the line was shown; a click then just closes the
    // popup.
    if (!Manager::IsShowing()) {
        Hide();
        return;
    }
    if (line + 1 < Manager::Displays().back().messages.size()) {
        ++line;
        ShowLine();
        return;
    }
    Hide();
    // The display has to be ended before IsShowing is asked again, so that the answer is about
    // what remains.
    Manager::EndDisplay();
    // A popup under it is shown again from its first line.
    if (Manager::IsShowing()) Show();
}

void UITutoStoryPopup::ShowLine()
{
    // This guards the index below: Show sets line to 0, which needs at least one message, and
    // Continue only steps within the list.
    if (!Manager::IsShowing() || Manager::Displays().back().messages.empty()) {
        Hide();
        return;
    }
    const std::string& term = Manager::Displays().back().messages[line];
    if (Label* label = ChildPath::Find<Label>(*GetGameObject(), txtMessage)) {
        label->SetText(LocalizationManager::Translate(term));
    } else {
        Log::Warning("[UITutoStoryPopup] '" + GetGameObject()->Name() + "': no txtMessage label at \"" + txtMessage +
                     "\"; the tutorial line " + term + " is not shown");
    }
    // The popup opens even without its label, so the continue button can still be used to move on.
    GetGameObject()->SetActive(true);
}

} // namespace Cindral::Dungeon::UI
