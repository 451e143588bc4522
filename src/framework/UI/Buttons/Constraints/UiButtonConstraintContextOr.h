#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintContextListener.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class ContentAsset;
}

namespace Brasswick::UI {

// Interactable while any of its contexts is in the top layer; never with an empty list.
class UiButtonConstraintContextOr : public UiButtonConstraintContextListener {
public:
    // Authored context assets; null entries (unknown ids) are skipped.
    std::vector<std::shared_ptr<Engine::ContentAsset>> contexts;

    bool IsValid() override;
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::UI
