#pragma once

// Where the hub's photo tests write their 1280x720 PNGs (the folder CINDRAL_SCREENSHOT_DIR
// names, else one in the temporary folder), and the capture of the next frame into one.

#include "platform/core/Application.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace HubPhotos {

inline std::filesystem::path Folder(const std::filesystem::path& fallback)
{
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    std::filesystem::path into = wanted && *wanted ? std::filesystem::path(wanted) : fallback;
    std::filesystem::create_directories(into);
    return into;
}

// The screen as the next frame draws it, written to into/name and read back.
inline void Photograph(Brasswick::Engine::Application& app, const std::filesystem::path& into, const std::string& name)
{
    const std::filesystem::path file = into / name;
    std::filesystem::remove(file);
    app.Render().CaptureScreenshotTo(file);
    app.Tick();
    const auto picture = Brasswick::Engine::RenderContent::ReadPng(file, name);
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
}

} // namespace HubPhotos
