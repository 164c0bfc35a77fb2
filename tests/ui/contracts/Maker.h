#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace torvela::contract {

// Makes one implementation of a control interface for a contract's case, named as the test
// listing shows it.
template <typename Subject>
struct Maker {
    std::string name;
    std::function<std::unique_ptr<Subject>()> make;
};

template <typename Subject>
void PrintTo(const Maker<Subject>& maker, std::ostream* out) {
    *out << maker.name;
}

struct MakerName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

}  // namespace torvela::contract
