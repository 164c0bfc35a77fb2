#pragma once

#include <string_view>

#include "generated/ProgramVersion.h"

// The project's own settings shown in the version information, besides its name and version.
namespace torvela::program_info {

inline constexpr std::string_view kHomePage = "https://torvela.example/";
inline constexpr std::string_view kNotice = "Copyright (C) 2026 Torvela Project";
inline constexpr std::string_view kIconAuthor = "Torvela Project";
inline constexpr std::string_view kIconAuthorPage = "https://torvela.example/icons/";

}  // namespace torvela::program_info
