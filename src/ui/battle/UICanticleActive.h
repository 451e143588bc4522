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

class UICanticleCard;

// The column of the canticles in force in the battle, on the left edge, one entry per canticle
// added, top to bottom in the order they came.
// Content fields: "prCanticleBattle" (an entry's template, holding a UICanticleCard),
// "container" (child path of the object the entries are made in), "entryHeight" and
// "entrySpacing" (pixels). A path naming nothing fails the load.
class UICanticleActive : public Brasswick::Engine::Component, public IUIElement {
public:
    UICanticleActive();
    ~UICanticleActive() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    // Hides the column; its entries stay.
    void Hide() override;
    // Shows the column with one more entry for the canticle (none adds nothing).
    void AddCanticle(const std::shared_ptr<Hub::Canticle>& canticle);
    // Takes out every entry of that canticle.
    void RemoveCanticle(const std::shared_ptr<Hub::Canticle>& canticle);

    bool IsShown() const;
    std::vector<UICanticleCard*> Entries() const;

private:
    void Place() const;

    std::string prCanticleBattle;
    std::string containerPath;
    float entryHeight = 32.0f;
    float entrySpacing = 6.0f;
    std::vector<Brasswick::Engine::ObjectRef<UICanticleCard>> entries;
};

} // namespace Cindral::Dungeon::UI
