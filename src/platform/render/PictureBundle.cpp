/*
 * Lists the PNG files of one folder and makes a sprite from a listed one on request. Open has to
 * succeed before LoadPicture serves anything, since the names it gathers decide what may be read,
 * and Unload empties them again. No sprite is kept here, so asking twice for a picture reads its
 * file twice.
 */
#include "platform/render/PictureBundle.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/render/RenderContent.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ContentFile.h"

namespace Brasswick::Engine {

PictureBundle::PictureBundle(std::filesystem::path bundleFolder) : folder(std::move(bundleFolder)) {}

bool PictureBundle::Open(std::string& error)
{
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        error = "picture package " + FileSystem::Quote(folder) + " is missing";
        return false;
    }
    // Uses the overloads that report through `code` instead of throwing; a failure to open or
    // advance ends the loop with the names gathered so far.
    for (auto it = std::filesystem::directory_iterator(folder, code); !code && it != std::filesystem::directory_iterator();
         it.increment(code)) {
        const auto& path = it->path();
        if (path.extension() != ".png" || !it->is_regular_file(code)) continue;
        const std::string stem = path.stem().string();
        if (!ContentFile::IsPlainName(stem)) continue;
        if (names.size() >= kMaxPictures) {
            Log::Warning("Picture package " + FileSystem::Quote(folder) + ": more than 4096 pictures; the rest are skipped");
            break;
        }
        names.insert(stem);
    }
    loaded = true;
    return true;
}

std::shared_ptr<Sprite> PictureBundle::LoadPicture(std::string_view picture) const
{
    if (!loaded || !Contains(picture)) {
        Log::Error("Picture package " + FileSystem::Quote(folder) + " has no picture '" + std::string(picture) + "'");
        return nullptr;
    }
    // Being listed does not settle the path: it is resolved against the folder again for each
    // read, and a refusal gives null.
    const auto inside = FileSystem::ResolveInside(folder, std::string(picture) + ".png");
    if (!inside) {
        Log::Error("Picture package: " + inside.error);
        return nullptr;
    }
    return Sprite::Create(RenderContent::ReadPng(inside.path, std::string(picture)));
}

void PictureBundle::Unload()
{
    names.clear();
    loaded = false;
}

} // namespace Brasswick::Engine
