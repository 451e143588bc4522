#include "ui/mission/UIExploEventActionText.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

constexpr ChildPath::Field kPaths[] = {
    ChildPath::Holding<Label>("choiceText", "Label"),
    ChildPath::Holding<Label>("txtKeybinding", "Label"),
};

} // namespace

void UIExploEventActionText::Initialize(std::shared_ptr<Info> choice, int number)
{
    dungeonEventDialogActionInfo = std::move(choice);
    index = number;
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    if (auto* caption = ChildPath::Find<Label>(owner, choiceText)) {
        const Info* info = dungeonEventDialogActionInfo.get();
        caption->SetText(info ? Brasswick::Engine::LocalizationManager::Translate(info->name) : std::string());
        const bool active = !info || info->isActive;
        caption->SetColor(active ? Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : Brasswick::Engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
    }
    if (auto* key = ChildPath::Find<Label>(owner, txtKeybinding)) key->SetText(std::to_string(number));
}

void UIExploEventActionText::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIExploEventAction::LoadFields(fields);
    std::string paths[] = {choiceText, txtKeybinding};
    ChildPath::Load(fields, kPaths, paths);
    choiceText = paths[0];
    txtKeybinding = paths[1];
}

void UIExploEventActionText::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIExploEventAction::CheckFieldPaths(fields);
    const std::string paths[] = {choiceText, txtKeybinding};
    ChildPath::CheckAll(fields, *GetGameObject(), kPaths, paths);
}

} // namespace Cindral::Dungeon::UI
