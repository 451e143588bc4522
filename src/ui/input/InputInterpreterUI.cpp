#include "ui/input/InputInterpreterUI.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

InputInterpreterUI::~InputInterpreterUI()
{
    DisableDependencies();
}

void InputInterpreterUI::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnBtnMenuClicked.Listen({this, &InputInterpreterUI::RelayBtnMenuClicked});
}

void InputInterpreterUI::DisableDependencies()
{
    InputEvents::OnBtnMenuClicked.Unlisten({this, &InputInterpreterUI::RelayBtnMenuClicked});
}

} // namespace Cindral::Dungeon::UI
