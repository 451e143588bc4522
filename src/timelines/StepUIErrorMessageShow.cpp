/*
 * Stores the message at construction and passes it to the error line at start.
 */
#include "timelines/StepUIErrorMessageShow.h"

#include "ui/mission/UIErrorMessage.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIErrorMessageShow::StepUIErrorMessageShow(std::string text, float duration) : text(std::move(text)), duration(duration) {}

void StepUIErrorMessageShow::Start()
{
    // The duration goes through unchanged, so a negative one reaches Show as it is.
    if (auto* line = Found(UI::UIManager::GetUI<UI::UIErrorMessage>(), "UIErrorMessage")) line->Show(text, duration);
}

} // namespace Cindral::Dungeon::Timelines
