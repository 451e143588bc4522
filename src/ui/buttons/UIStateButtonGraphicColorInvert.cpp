/*
 * Swaps two graphics' colours by a flag per state, with inverted remembering whether a swap is
 * still to be undone.
 */
#include "ui/buttons/UIStateButtonGraphicColorInvert.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Graphic.h"
#include "ui/buttons/UIStateButtonMapperFields.h"

namespace Cindral::Dungeon::UI {

void UIStateButtonGraphicColorInvert::OnChangeState(UIStateButton::STATE state)
{
    // With HIGHLIGHT and PRESSED marked, HIGHLIGHT swaps, PRESSED swaps back and clears inverted,
    // and a following NORMAL then leaves the colours alone.
    if (map.Get(state)) {
        Swap();
        inverted = !inverted;
    } else if (inverted) {
        Swap();
        inverted = false;
    }
}

void UIStateButtonGraphicColorInvert::Swap()
{
    Brasswick::Engine::Graphic* front = Live(icon, "icon");
    Brasswick::Engine::Graphic* back = Live(background, "background");
    if (!front || !back) return;
    // Copied first, because the next line overwrites the icon's colour.
    const Brasswick::Engine::Color iconColor = front->GetColor();
    front->SetColor(back->GetColor());
    back->SetColor(iconColor);
}

void UIStateButtonGraphicColorInvert::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButtonEffect::LoadFields(fields);
    icon.path = fields.GetString("icon", icon.path);
    background.path = fields.GetString("background", background.path);
    LoadStateButtonMapper(fields, "map", map);
}

} // namespace Cindral::Dungeon::UI
