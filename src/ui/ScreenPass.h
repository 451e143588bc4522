#pragma once

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::UI {

// A full-screen pass drawn with a material while it is held: the screen effects add theirs when
// they play and remove it when they end, are disabled or go away.
class ScreenPass {
public:
    // `owner` names the pass in the renderer's list.
    explicit ScreenPass(const char* owner) : owner(owner) {}

    // Starts drawing `material`; nothing when already drawn, without a material or renderer.
    void Add(const std::shared_ptr<Brasswick::Engine::Material>& material);
    // Stops drawing; nothing when not drawn.
    void Remove();
    bool IsDrawn() const { return id >= 0; }

private:
    const char* owner;
    int id = -1;
};

} // namespace Cindral::Dungeon::UI
