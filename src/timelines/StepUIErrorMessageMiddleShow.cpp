/*
 * Keeps text and duration until the step plays, then hands both to the middle error line.
 */
#include "timelines/StepUIErrorMessageMiddleShow.h"

#include "ui/mission/UIErrorMessageMiddle.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

// The text is taken by value and moved, so the step owns it.
StepUIErrorMessageMiddleShow::StepUIErrorMessageMiddleShow(std::string text, float duration)
    : text(std::move(text)), duration(duration)
{
}

void StepUIErrorMessageMiddleShow::Start()
{
    if (auto* line = Found(UI::UIManager::GetUI<UI::UIErrorMessageMiddle>(), "UIErrorMessageMiddle")) {
        line->Show(text, duration);
    }
}

} // namespace Cindral::Dungeon::Timelines
