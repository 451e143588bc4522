/*
 * Holds the shared behaviour of drawable UI components: their material, their rectangle and their
 * change notices. Enabling or disabling one marks both the graphic order and the layout as stale.
 * The material is created only when first asked for.
 */
#include "platform/ui/Graphic.h"

#include "platform/render/Material.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIGraphicOrder.h"

#include <utility>

namespace Brasswick::Engine {

Material& Graphic::GetMaterial()
{
    // std::as_const selects the const overload, which does the creation; without it this method
    // would call itself forever. The cast is valid because the instance is held as a non-const
    // Material.
    return const_cast<Material&>(std::as_const(*this).GetMaterial());
}

const Material& Graphic::GetMaterial() const
{
    if (!materialInstance) {
        materialInstance = Material::Create(material.empty() ? "UI/Default" : material);
        // Keeps the recorded name, which stays empty when the default was used.
        materialInstance->name = material;
    }
    return *materialInstance;
}

RectTransform* Graphic::Rect() const
{
    GameObject* object = GetGameObject();
    if (!object) return nullptr;
    return object->GetComponent<RectTransform>();
}

void Graphic::Awake()
{
    // Layout and GetCanvas's drawing need a rectangle, so one is added when the object has none.
    if (!GetGameObject()->GetComponent<RectTransform>()) GetGameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable()
{
    UIGraphicOrder::MarkDirty();
    MarkLayoutDirty();
}

void Graphic::OnDisable()
{
    UIGraphicOrder::MarkDirty();
    MarkLayoutDirty();
}

void Graphic::MarkLayoutDirty() const
{
    if (RectTransform* rect = Rect()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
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
