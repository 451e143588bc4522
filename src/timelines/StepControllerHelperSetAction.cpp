/*
 * Resolves the legend when the step starts and passes the stored text and action to the setter
 * that the slot index selects.
 */
#include "timelines/StepControllerHelperSetAction.h"

#include "blackbox/StepWarnings.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

StepControllerHelperSetAction::StepControllerHelperSetAction(UI::ControllerHelper* controllerHelper,
                                                             std::int32_t indexAction, std::string text,
                                                             UI::ControllerHelper::GLOBAL_ACTION action)
    : controllerHelper(controllerHelper), indexAction(indexAction), text(std::move(text)), action(action)
{
}

void StepControllerHelperSetAction::Start()
{
    UI::ControllerHelper* legend = controllerHelper.Get();
    // A legend gone before the step plays gives a warning and leaves the step without effect.
    if (!legend) {
        StepWarnings::Missing(*this, "controller legend");
        return;
    }
    // The legend has one setter per slot, so the 1-based index is mapped by hand: 3 calls
    // SetAction3, while 0 or 9 reaches the default and sets nothing. A new slot needs its own case
    // here.
    switch (indexAction) {
    case 1: legend->SetAction1(text, action); break;
    case 2: legend->SetAction2(text, action); break;
    case 3: legend->SetAction3(text, action); break;
    case 4: legend->SetAction4(text, action); break;
    case 5: legend->SetAction5(text, action); break;
    case 6: legend->SetAction6(text, action); break;
    case 7: legend->SetAction7(text, action); break;
    case 8: legend->SetAction8(text, action); break;
    default: break;
    }
}

} // namespace Cindral::Dungeon::Blackbox::Steps
