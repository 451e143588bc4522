#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Plain whole-file reads and writes for setting up and checking files in tests.
inline void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
