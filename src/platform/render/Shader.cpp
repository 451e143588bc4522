/*
 * Answers whether the running application's shader table holds a name, testing for an application
 * first because the lookup goes through it.
 */
#include "platform/render/Shader.h"

#include "platform/core/Application.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"

namespace Brasswick::Engine {

bool Shader::Exists(std::string_view name)
{
    Application* app = Application::Current();
    return app && app->Render().Content().Shaders().Contains(name);
}

} // namespace Brasswick::Engine
