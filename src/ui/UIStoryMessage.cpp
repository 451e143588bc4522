#include "ui/UIStoryMessage.h"

#include "localization/I2LocalizationManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/Character.h"


namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;

} // namespace

GameObject* UIStoryMessage::MsgContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), msgContainer);
}

Label* UIStoryMessage::NameComponent() const
{
    return ChildPath::Find<Label>(*GetGameObject(), nameComponent);
}

Label* UIStoryMessage::Text() const
{
    return ChildPath::Find<Label>(*GetGameObject(), text);
}

Image* UIStoryMessage::PortraitImage() const
{
    return ChildPath::Find<Image>(*GetGameObject(), portraitImage);
}

Brasswick::Engine::Routine UIStoryMessage::Setup(std::string nameTerm, std::string message, std::string portrait,
                                                 std::shared_ptr<Cindral::UI::Character> speaker,
                                                 bool /*perSentenceSounds*/, bool /*showArrowContinue*/,
                                                 bool /*oneSentence*/)
{
    character = std::move(speaker);
    active = true;
    if (Image* image = PortraitImage()) {
        image->GetGameObject()->SetActive(true);
        image->SetPreserveAspect(true);
        if (!portrait.empty()) image->SetSpriteByName(portrait);
        image->SetMaterialName(character ? character->matPortrait : std::string());
    }
    if (Label* name = NameComponent()) name->SetText(Brasswick::Engine::LocalizationManager::ToUpper(Boot::I2LocalizationManager::TranslateAndFormat(nameTerm)));
    if (GameObject* container = MsgContainer()) container->SetActive(true);
    // The message comes from the game's own terms, so its markup is meant.
    if (Label* label = Text()) label->SetRichText(message);
    GetGameObject()->SetActive(true);
    co_return;
}

void UIStoryMessage::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    msgContainer = fields.GetString("msgContainer", msgContainer);
    nameComponent = fields.GetString("nameComponent", nameComponent);
    text = fields.GetString("text", text);
    portraitImage = fields.GetString("portraitImage", portraitImage);
}

void UIStoryMessage::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "msgContainer", msgContainer);
    ChildPath::Check<Label>(fields, owner, "nameComponent", nameComponent, "Label");
    ChildPath::Check<Label>(fields, owner, "text", text, "Label");
    ChildPath::Check<Image>(fields, owner, "portraitImage", portraitImage, "Image");
}

} // namespace Cindral::Dungeon::UI
