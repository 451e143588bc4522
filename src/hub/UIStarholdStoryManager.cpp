#include "hub/UIStarholdStoryManager.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowMission.h"

namespace Cindral::Hub {

void UIStarholdStoryManager::StartStory(const std::vector<std::string>& /*messages*/, std::function<void()> onEnd,
                                        bool hide, bool show)
{
    if (hide) UIStarhold::HideSectorsUI();
    if (show) {
        UIStarhold::ShowSectorsUI();
        UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<UIStarholdWindowMission>(), true);
    }
    if (onEnd) onEnd();
}

} // namespace Cindral::Hub
