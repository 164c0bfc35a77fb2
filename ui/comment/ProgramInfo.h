#pragma once

#include <string_view>

// The project's own settings shown in the version information.
namespace torvela::program_info {

inline constexpr std::string_view kName = "Torvela";
inline constexpr std::string_view kVersion = "1.0";
inline constexpr std::string_view kHomePage = "https://torvela.example/";
inline constexpr std::string_view kNotice = "Copyright (C) 2026 Torvela Project";
inline constexpr std::string_view kIconAuthor = "Torvela Project";
inline constexpr std::string_view kIconAuthorPage = "https://torvela.example/icons/";

}  // namespace torvela::program_info
