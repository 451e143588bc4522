/*
 * Draws one skill as an icon inside a coloured border. Show reads the icon data and the damage
 * type from the skill and applies them to two images, which Find resolves from the paths stored by
 * LoadFields. Either image may be missing without stopping the other from being drawn.
 */
#include "ui/hud/HUDFOVSkill.h"

#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "data/SkillBehaviourIcons.h"
#include "entities/ColorConstant.h"
#include "grid/DamageConstant.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/UIExtensions.h"
#include "ui/hud/HUDRequiredPart.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDFOVSkill::LoadFields(const FieldReader& fields)
{
    iconPath = fields.GetString("icon", iconPath);
    borderPath = fields.GetString("border", borderPath);
}

void HUDFOVSkill::CheckFieldPaths(const FieldReader& fields) const
{
    RequirePart<Image>(fields, *GetGameObject(), "icon", iconPath, "image");
    RequirePart<Image>(fields, *GetGameObject(), "border", borderPath, "image");
}

void HUDFOVSkill::Awake() { Find(); }

void HUDFOVSkill::Find()
{
    if (!icon) icon = ChildPath::Find<Image>(*GetGameObject(), iconPath);
    if (!border) border = ChildPath::Find<Image>(*GetGameObject(), borderPath);
}

void HUDFOVSkill::Show(const Data::ISkill& skill)
{
    // Repeated here because Show may come before Awake, or after an Awake that found no image;
    // references already filled are kept.
    Find();
    GetGameObject()->SetActive(true);
    const auto icons = skill.Get<Data::SkillBehaviourIcons>();
    if (Image* picture = icon.Get()) {
        // Without icon data the image is turned off, so the icon of a skill shown earlier does not
        // stay; the border is still coloured.
        picture->SetEnabled(icons != nullptr);
        if (icons) UIExtensions::ShowSkillIcon(*picture, icons.get());
    }
    if (Image* frame = border.Get()) {
        using TYPE = Grids::DamageConstant::DAMAGE_TYPE;
        const TYPE type = Data::ISkillExtensions::GetDamageType(skill);
        frame->SetColor(type == TYPE::HEALTH_PHYSICAL    ? Entities::ColorConstant::armorPhysical
                        : type == TYPE::HEALTH_ENERGETIC ? Entities::ColorConstant::armorEnergetic
                                                         : Entities::ColorConstant::health);
    }
}

void HUDFOVSkill::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
