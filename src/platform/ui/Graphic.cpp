#include "platform/ui/Graphic.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace Brasswick::Engine {

RectTransform* Graphic::Rect() const
{
    GameObject* object = GetGameObject();
    if (!object) return nullptr;
    return object->GetComponent<RectTransform>();
}

void Graphic::Awake()
{
    if (!GetGameObject()->GetComponent<RectTransform>()) GetGameObject()->AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const
{
    return GetGameObject() ? GetGameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

void Graphic::LoadFields(const FieldReader& fields)
{
    color = UIFields::ReadColor(fields, "color", color);
    raycastTarget = fields.GetBool("raycastTarget", raycastTarget);
    material = fields.GetString("material", material);
}

} // namespace Brasswick::Engine
