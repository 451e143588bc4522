/*
 * Draws one texture, or a part of it, as a single quad over the object's rectangle, tinted by the
 * graphic's colour. The texture comes by name from the running application's render content.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/Application.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderFields.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIMesh.h"

namespace Brasswick::Engine {

void RawImage::SetTextureByName(const std::string& name)
{
    Application* app = Application::Current();
    // With no application running the texture becomes null, replacing any earlier one.
    texture = app ? app->Render().Content().LoadTexture(name) : nullptr;
}

void RawImage::PopulateMesh(UIMesh& mesh, float alpha) const
{
    const RectTransform* rect = Rect();
    if (!rect) return;
    Color c = color;
    // Fades a copy, so the graphic's own colour stays as set. In the quad below, a uvRect of (0,
    // 0, 1, 0.25), the bottom quarter, becomes v from 0.75 to 1.
    c.a *= alpha;
    // Our uv rectangle counts from the bottom; texture rows from the top.
    mesh.AddQuad(texture, rect->Rect(), {uvRect.x, 1.0f - (uvRect.y + uvRect.w), uvRect.x + uvRect.z, 1.0f - uvRect.y},
                 Color32::From(c));
}

std::string RawImage::RecordedPicture() const { return texture ? texture->name : std::string(); }

void RawImage::LoadFields(const FieldReader& fields)
{
    Graphic::LoadFields(fields);
    // Content without the field keeps the texture set so far.
    if (fields.Has("texture")) SetTextureByName(fields.GetString("texture", ""));
    uvRect = RenderFields::Vec4(fields, "uvRect", uvRect);
}

} // namespace Brasswick::Engine
