/*
 * Stores three texts with their colours and turns them into tooltip rows when the step plays.
 */
#include "timelines/StepUIMouseInfoShow.h"

#include "ui/mission/UIManager.h"
#include "ui/mission/UIMouseInfo.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

// The initialisers pair each text with its colour to match the order of the members, not of the
// parameters.
StepUIMouseInfoShow::StepUIMouseInfoShow(std::string line1, std::string line2, std::string line3,
                                         Brasswick::Engine::Color colorLine1, Brasswick::Engine::Color colorLine2,
                                         Brasswick::Engine::Color colorLine3)
    : line1(std::move(line1)),
      colorLine1(colorLine1),
      line2(std::move(line2)),
      colorLine2(colorLine2),
      line3(std::move(line3)),
      colorLine3(colorLine3)
{
}

void StepUIMouseInfoShow::Start()
{
    UI::UIMouseInfo* tooltip = Found(UI::UIManager::GetUI<UI::UIMouseInfo>(), "UIMouseInfo");
    // This one check guards the four calls below.
    if (!tooltip) return;
    // Nothing is cleared first: playing twice without a hide between gives six rows.
    tooltip->AddLine(line1, colorLine1);
    tooltip->AddLine(line2, colorLine2);
    tooltip->AddLine(line3, colorLine3);
    tooltip->Show();
}

} // namespace Cindral::Dungeon::Timelines
