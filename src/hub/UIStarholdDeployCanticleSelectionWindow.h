#pragma once

#include "ui/UIPanel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Cindral::Hub {

class Canticle;

// The canticle picker of the deployment window, on a context layer of its own: the campaign's owned
// canticles but those excluded, and the one picked handed to the asker. Here: the offer, the
// canticle previewed and the pick.
class UIStarholdDeployCanticleSelectionWindow : public Dungeon::UI::UIPanel {
public:
    // The canticles on offer, in the campaign's order; the one under the pointer, if any.
    std::vector<std::shared_ptr<Canticle>> offered;
    std::shared_ptr<Canticle> previewed;
    std::function<void(const std::shared_ptr<Canticle>&)> onSelect;

    // How many canticles are on offer.
    int GetCanticleCount() const { return static_cast<int>(offered.size()); }

    // Offers the owned canticles not in `excluded`, pushes the picker's layer and opens.
    void Show(const std::vector<std::shared_ptr<Canticle>>& excluded,
              std::function<void(const std::shared_ptr<Canticle>&)> onSelected);
    void Preview(std::shared_ptr<Canticle> canticle);
    void UnPreview();
    // The pick: closes, then hands the canticle to the asker. A canticle not on offer is ignored.
    void Select(const std::shared_ptr<Canticle>& canticle);
    // Closes and removes the picker's layer; the asker is forgotten.
    void Close(bool instant) override;
};

} // namespace Cindral::Hub
