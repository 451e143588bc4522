/*
 * Shows one line of rich text on request: Initialize starts the object hidden, Show(text) fills
 * the label and switches the object on, and Hide switches it off. The label is looked up by its
 * path at each Show, so no pointer to it is kept between calls.
 */
#include "ui/mission/UITouchMessage.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UITouchMessage::LoadFields(const FieldReader& fields)
{
    txtMessage = fields.GetString("txtMessage", txtMessage);
}

void UITouchMessage::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtMessage", txtMessage, "label");
}

void UITouchMessage::Initialize()
{
    Hide();
}

void UITouchMessage::Hide()
{
    GetGameObject()->SetActive(false);
}

void UITouchMessage::Show(std::string_view text)
{
    if (Label* label = ChildPath::Find<Label>(*GetGameObject(), txtMessage)) {
        label->SetRichText(text);
    } else {
        Log::Warning("[UITouchMessage] '" + GetGameObject()->Name() + "': no txtMessage label at \"" + txtMessage +
                     "\"; the hint is not shown");
    }
    // Reached with or without a label: a missing one costs the text and a warning, but the object
    // is still switched on.
    GetGameObject()->SetActive(true);
}

} // namespace Cindral::Dungeon::UI
