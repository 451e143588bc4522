#pragma once

namespace Brasswick::Engine {

class UIMesh;

// A component beside a UI graphic that changes the graphic's mesh after it is built and before
// it is drawn, every time it is drawn. Enabled modifiers run in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UIMesh& mesh) = 0;
};

} // namespace Brasswick::Engine
