#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#ifndef TORVELA_STORE_FIXTURES
#error "TORVELA_STORE_FIXTURES must name the folder of the store's fixture files"
#endif

namespace torvela::test {

// The environment may name another folder: the user of the as_user run may not be able to read
// the source folder, and gets a copy.
inline std::string FixturePath(std::string_view name) {
    const char* folder = std::getenv("TORVELA_STORE_FIXTURES");
    return std::string(folder != nullptr && *folder != '\0' ? folder : TORVELA_STORE_FIXTURES) +
           "/" + std::string(name);
}

}  // namespace torvela::test
