/*
 * Finds UI sprites by name in one static map that fills in two ways: the JSON atlas in one go on
 * first use, and single pictures from the content folder as they are asked for. Find tries the
 * map, then a picture file, then falls back to the blank sprite. The content root must be set
 * before the first lookup, since the atlas load is tried once and not again until Clear or
 * SetContentRoot resets it.
 */
#include "platform/ui/UISpriteAtlas.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/render/RenderContent.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Brasswick::Engine {

namespace {
// One atlas file may hold at most 1 MiB of JSON and yield at most 4096 sprites.
constexpr std::size_t kMaxAtlasBytes = 1u << 20;
constexpr std::size_t kMaxSprites = 4096;
}

void UISpriteAtlas::SetContentRoot(std::string root)
{
    Clear();
    contentRoot = std::move(root);
}

void UISpriteAtlas::Clear()
{
    loaded = false;
    sprites.clear();
    reported.clear();
}

std::shared_ptr<Sprite> UISpriteAtlas::Blank()
{
    static const std::shared_ptr<Sprite> blank = [] {
        auto texture = std::make_shared<Texture>("ui:blank", 4, 4);
        std::fill(texture->Pixels().begin(), texture->Pixels().end(), std::uint8_t(255));
        return Sprite::Create(texture);
    }();
    return blank;
}

void UISpriteAtlas::Load()
{
    // Set before anything can fail, so a missing or broken atlas is not read and logged again at
    // each lookup.
    loaded = true;
    if (contentRoot.empty()) return;
    const std::filesystem::path folder = std::filesystem::path(contentRoot) / "ui";
    std::error_code ec;
    // Having no atlas file is a normal case and stays silent; a file that exists but cannot be
    // used is logged.
    if (!std::filesystem::exists(folder / "sprites.json", ec)) return;
    const auto file = FileSystem::ResolveInside(folder, "sprites.json");
    if (!file) {
        Log::Error("UI sprites: ui/sprites.json: " + file.error);
        return;
    }
    const auto read = FileSystem::ReadFile(file.path, kMaxAtlasBytes);
    if (!read) {
        Log::Error("UI sprites: cannot read ui/sprites.json: " + read.error);
        return;
    }
    // With exceptions off, bad JSON comes back as a discarded value, which fails the is_object
    // test below.
    const nlohmann::json json = nlohmann::json::parse(read.text, nullptr, false);
    if (!json.is_object() || !json.contains("sprites") || !json["sprites"].is_object()) {
        Log::Error("UI sprites: ui/sprites.json is not { \"sprites\": { ... } }");
        return;
    }
    std::map<std::string, std::shared_ptr<Texture>> textures;
    for (const auto& [name, entry] : json["sprites"].items()) {
        if (sprites.size() >= kMaxSprites) {
            Log::Error("UI sprites: more than " + std::to_string(kMaxSprites) + " sprites; the rest are ignored");
            break;
        }
        if (!entry.is_object() || !entry.contains("texture") || !entry["texture"].is_string()) {
            Log::Error("UI sprite \"" + name + "\": needs a \"texture\" file name");
            continue;
        }
        const std::string textureName = entry["texture"].get<std::string>();
        // A reference into the map, so sprites cut from one file share one texture. A failed read
        // leaves the slot null; the next entry naming that file tries again and logs under its own
        // name.
        auto& texture = textures[textureName];
        if (!texture) {
            const auto png = FileSystem::ResolveInside(folder, textureName);
            if (!png || std::filesystem::path(textureName).extension() != ".png") {
                Log::Error("UI sprite \"" + name + "\": texture \"" + textureName + "\" is not a .png inside ui/");
                continue;
            }
            texture = RenderContent::ReadPng(png.path, "ui/" + textureName);
            if (!texture) {
                Log::Error("UI sprite \"" + name + "\": cannot read \"" + textureName + "\"");
                continue;
            }
        }
        glm::vec4 rect{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        if (entry.contains("rect")) {
            const auto& r = entry["rect"];
            bool ok = r.is_array() && r.size() == 4;
            for (std::size_t i = 0; ok && i < 4; ++i) ok = r[i].is_number();
            if (ok) rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
            // Here z and w are width and height. In a 64x32 texture [32, 0, 32, 32] passes, as 32
            // + 32 = 64, while [40, 0, 32, 32] reaches 72 and the entry is skipped.
            ok = ok && rect.x >= 0 && rect.y >= 0 && rect.z > 0 && rect.w > 0 && rect.x + rect.z <= texture->Width()
                && rect.y + rect.w <= texture->Height();
            if (!ok) {
                Log::Error("UI sprite \"" + name + "\": \"rect\" must be [x, y, w, h] inside its texture");
                continue;
            }
        }
        sprites[name] = Sprite::Create(texture, rect, {0.5f, 0.5f}, 100.0f);
    }
}

std::shared_ptr<Sprite> UISpriteAtlas::Find(std::string_view name)
{
    if (!loaded) Load();
    if (const auto it = sprites.find(name); it != sprites.end()) return it->second;
    if (auto picture = LoadPicture(name)) return picture;
    // The insert succeeds only the first time a name is missed, which limits the log to one line
    // per name until Clear.
    if (reported.insert(std::string(name)).second) {
        Log::Error("UI sprite \"" + std::string(name) + "\" not found; a blank sprite stands in");
    }
    return Blank();
}

bool UISpriteAtlas::Contains(std::string_view name)
{
    if (!loaded) Load();
    return sprites.find(name) != sprites.end();
}

std::shared_ptr<Sprite> UISpriteAtlas::LoadPicture(std::string_view path)
{
    if (contentRoot.empty() || std::filesystem::path(path).extension() != ".png") return nullptr;
    // Only pictures inside the content folder: a name never reaches beyond it.
    const auto file = FileSystem::ResolveInside(contentRoot, std::string(path));
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(file.path, ec)) return nullptr;
    std::shared_ptr<Texture> texture = RenderContent::ReadPng(file.path, std::string(path));
    if (!texture) return nullptr;
    std::shared_ptr<Sprite> sprite = Sprite::Create(texture);
    // Stored under the path as given, so the next Find hits the map. Failures are not stored, so a
    // later Find looks at the disk again.
    sprites.emplace(std::string(path), sprite);
    return sprite;
}

} // namespace Brasswick::Engine
