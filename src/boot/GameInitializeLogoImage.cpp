/*
 * Resolves and reads the picture once, in Awake, and hands the texture to the raw image on the
 * same object. No application, an empty name, a path that does not resolve and an unreadable file
 * all end in the same branch, which switches the raw image off.
 */
#include "boot/GameInitializeLogoImage.h"

#include "platform/core/Application.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/render/RenderContent.h"
#include "platform/render/Texture.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RawImage.h"

namespace Cindral::Boot {

using namespace Brasswick::Engine;

void GameInitializeLogoImage::LoadFields(const FieldReader& fields)
{
    image = fields.GetString("image", image);
    if (image.size() > 256) fields.Fail("image", "must be at most 256 characters");
}

void GameInitializeLogoImage::Awake()
{
    RawImage* raw = GetGameObject()->GetComponent<RawImage>();
    if (!raw) {
        Log::Error("[GameInitializeLogoImage] no raw image on \"" + GetGameObject()->Name() + "\"; no logo is shown");
        return;
    }
    std::shared_ptr<const Texture> picture;
    Application* app = Application::Current();
    if (app && !image.empty()) {
        // The name is resolved against the textures folder and must stay inside it; "boot/logo",
        // for example, becomes textures/boot/logo.png under the content root.
        const auto file = FileSystem::ResolveInside(app->Scenes().ContentRoot() / "textures", image + ".png");
        if (file) {
            picture = RenderContent::ReadPng(file.path, image);
        } else {
            Log::Error("Logo image " + FileSystem::Quote(image) + ": " + file.error);
        }
    }
    if (!picture) {
        Log::Error("Logo image " + FileSystem::Quote(image) + " cannot be shown; the logo runs blank");
        raw->SetEnabled(false);
        return;
    }
    raw->SetTexture(std::move(picture));
}

} // namespace Cindral::Boot
