#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::UI {

class UICanticleBattle;
class UICanticleCard;

// The column of the canticles in force in the battle, on the left edge, one entry per canticle
// added, top to bottom in the order they came; hovering an entry previews its full card beside
// it.
// Content fields: "prCanticleBattle" (an entry's template, holding a UICanticleBattle),
// "container" (child path of the object the entries are made in), "entryHeight" and
// "entrySpacing" (pixels), "canticleCardActive" (child path of the preview's UICanticleCard). A
// path naming nothing fails the load.
class UICanticleActive : public Brasswick::Engine::Component, public IUIElement {
public:
    UICanticleActive();
    ~UICanticleActive() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    static constexpr const char* kSoundInsert = "event:/UI/M_UI_Cantiques_Avant_Fight_insert_sur_la_gauche";
    static constexpr float kPreviewX = -750.0f;
    static constexpr float kPreviewRise = 400.0f;

    void Initialize() override;
    // Hides the column and the preview; its entries stay.
    void Hide() override;
    // Shows the column with one more entry for the canticle (none adds nothing).
    void AddCanticle(const std::shared_ptr<Hub::Canticle>& canticle);
    // Takes out every entry of that canticle, their callbacks first.
    void RemoveCanticle(const std::shared_ptr<Hub::Canticle>& canticle);
    void PreviewCanticle(UICanticleBattle* entry);
    void UnPreviewCanticle();

    bool IsShown() const;
    std::vector<UICanticleBattle*> Entries() const;
    UICanticleCard* Preview() const;

private:
    void Place() const;

    std::string prCanticleBattle;
    std::string containerPath;
    float entryHeight = 32.0f;
    float entrySpacing = 6.0f;
    std::string canticleCardActive;
    std::vector<Brasswick::Engine::ObjectRef<UICanticleBattle>> entries;
};

} // namespace Cindral::Dungeon::UI
