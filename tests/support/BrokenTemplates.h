#pragma once

// Templates authored without a part a field names: each fails to load, with an error naming the
// file and the field.

#include "platform/core/Application.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

struct BrokenTemplate {
    const char* path;
    const char* field;
};

inline void ExpectBrokenTemplatesFail(Brasswick::Engine::Application& app, std::initializer_list<BrokenTemplate> rows)
{
    for (const BrokenTemplate& row : rows) {
        SCOPED_TRACE(row.path);
        std::string error;
        EXPECT_EQ(app.Scenes().Instantiate(row.path, nullptr, &error), nullptr);
        EXPECT_NE(error.find(row.path), std::string::npos) << error;
        EXPECT_NE(error.find(row.field), std::string::npos) << error;
    }
}
