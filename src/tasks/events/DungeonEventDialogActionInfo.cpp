/*
 * Holds a choice with copies of its text terms, and works out its icons and translated description
 * on request.
 */
#include "tasks/events/DungeonEventDialogActionInfo.h"

#include "localization/I2LocalizationManager.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/events/DungeonEventDialogChoice.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventDialogActionInfo::DungeonEventDialogActionInfo(std::shared_ptr<DungeonEventDialogChoice> choice, bool active)
    : eventDialogChoice(std::move(choice)), isActive(active)
{
    // Without a choice both terms stay empty, and the icon list is empty too.
    if (eventDialogChoice) {
        name = eventDialogChoice->choiceName;
        desc = eventDialogChoice->choiceDesc;
    }
}

std::vector<std::string> DungeonEventDialogActionInfo::GetEventActionRewardIcons() const
{
    std::vector<std::string> icons;
    if (!eventDialogChoice) return icons;
    // Opening the bundles first lets each reward show its own icon. Repeated icons are kept, so
    // two rewards with the same icon show it twice.
    for (const auto& action : DungeonEventDialogAction::GetActions(eventDialogChoice->GetActions())) {
        std::string icon = action->GetEventActionRewardIcon();
        if (!icon.empty()) icons.push_back(std::move(icon));
    }
    return icons;
}

std::string DungeonEventDialogActionInfo::GetDescription() const
{
    // An empty term gives empty text without asking the translator.
    if (desc.empty()) return {};
    return Boot::I2LocalizationManager::TranslateAndFormat(desc);
}

} // namespace Cindral::Dungeon::Exploration
