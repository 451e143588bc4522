#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

struct Sprite;
class Texture;

// The UI's named sprites, from "<content>/ui/sprites.json":
//   { "sprites": { "<name>": { "texture": "<file>.png", "rect": [x, y, w, h] }, ... } }
// with textures PNG files inside "<content>/ui/" (rect in pixels from the top-left; missing:
// the whole texture). Loaded on first use. A name that is not in the atlas but is the path of a
// PNG picture inside the content folder ("sprites/skills/stride.png", as content assets name
// their icons) is that whole picture, read once. A missing name, file or broken entry is logged
// once (naming it) and a blank white sprite stands in.
class UISpriteAtlas {
public:
    static void SetContentRoot(std::string root);
    static std::shared_ptr<Sprite> Find(std::string_view name);
    // Whether the atlas names that sprite; logs nothing (content checks report it themselves).
    static bool Contains(std::string_view name);
    // The blank stand-in (a white 4x4 picture).
    static std::shared_ptr<Sprite> Blank();
    static void Clear();

private:
    static void Load();
    // The whole picture at a content path, kept under that name; null when it is none.
    static std::shared_ptr<Sprite> LoadPicture(std::string_view path);

    static inline std::string contentRoot;
    static inline bool loaded = false;
    static inline std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    static inline std::set<std::string, std::less<>> reported;
};

} // namespace Brasswick::Engine
