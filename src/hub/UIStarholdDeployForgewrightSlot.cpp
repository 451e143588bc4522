/*
 * Extends the name slot with a commander's picture. Populate lets the base store the record and
 * set the name, then looks for commander info in it; whenever that search fails the picture is
 * hidden. The base click handler empties the slot through the virtual Clear, so the picture goes
 * with the name there too.
 */
#include "hub/UIStarholdDeployForgewrightSlot.h"

#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;

Image* UIStarholdDeployForgewrightSlot::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), portraitPath); }

void UIStarholdDeployForgewrightSlot::RemovePortrait()
{
    if (Image* portrait = Portrait()) {
        portrait->SetSprite(nullptr);
        // Alpha 0 hides the image itself, so Populate has to set the colour back to opaque along
        // with the sprite.
        portrait->SetColor(Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    }
}

void UIStarholdDeployForgewrightSlot::Populate(std::shared_ptr<EntityData> shown)
{
    UIStarholdDeployEntitySlot::Populate(shown);
    if (!data) {
        RemovePortrait();
        return;
    }
    // The cast gives null for another kind of record, which then warns and ends without a
    // portrait. A commander without info ends the same way but with no warning.
    auto commander = std::dynamic_pointer_cast<ForgewrightData>(data);
    std::shared_ptr<ForgewrightInfo> info = commander ? commander->GetInfo() : nullptr;
    if (!commander) {
        Brasswick::Engine::Log::Warning("[UIStarholdDeployForgewrightSlot] '" + data->GetName()
                                        + "' is not a commander's record: shown without a portrait");
    }
    if (!info) {
        RemovePortrait();
        return;
    }
    if (Image* portrait = Portrait()) {
        portrait->SetSpriteByName(info->avatarEnabled);
        portrait->SetMaterialName(info->matAvatar);
        portrait->SetColor(Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
}

void UIStarholdDeployForgewrightSlot::Clear()
{
    // Drops the record and name first, then the picture, leaving the same state as Populate with
    // null, apart from the label colour, which only Clear resets.
    UIStarholdDeployEntitySlot::Clear();
    RemovePortrait();
}

void UIStarholdDeployForgewrightSlot::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStarholdDeployEntitySlot::LoadFields(fields);
    portraitPath = fields.GetString("portrait", portraitPath);
}

void UIStarholdDeployForgewrightSlot::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIStarholdDeployEntitySlot::CheckFieldPaths(fields);
    ChildPath::Check<Image>(fields, *GetGameObject(), "portrait", portraitPath, "Image");
}

} // namespace Cindral::Hub
