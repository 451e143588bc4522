#include "hub/UIStarholdStoryManager.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowMission.h"

#include <utility>

namespace Cindral::Hub {

void UIStarholdStoryManager::StartStory(const std::vector<std::string>& messages, std::function<void()> onEnd,
                                        bool hide, bool show)
{
    if (hide) UIStarhold::HideSectorsUI();
    displays.push_back(Display{messages, show, std::move(onEnd)});
}

void UIStarholdStoryManager::EndDisplay()
{
    if (displays.empty()) return;
    Display ended = std::move(displays.back());
    displays.pop_back();
    if (ended.show) {
        UIStarhold::ShowSectorsUI();
        UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<UIStarholdWindowMission>(), true);
    }
    if (ended.onEnd) ended.onEnd();
}

void UIStarholdStoryManager::OnDestroy()
{
    // A dialogue of a hub that is gone has nothing left to end.
    Clear();
}

} // namespace Cindral::Hub
