#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace torvela::test {

// Titles, all different, of one to maxPieces random pieces each, in a random order. A title
// takes its pieces from one of the kinds (UTF-8, code page 932, bytes that are neither...), and
// pieces that share starts or cut a character off make titles whose common starts end inside
// characters. The same seed gives the same titles.
inline std::vector<std::string> RandomTitles(const std::vector<std::vector<std::string>>& kinds,
                                             std::size_t count, std::size_t maxPieces,
                                             unsigned seed) {
    std::mt19937 random(seed);
    std::set<std::string> unique;
    while (unique.size() < count) {
        const std::vector<std::string>& pieces = kinds[random() % kinds.size()];
        std::string title;
        const std::size_t length = 1 + random() % maxPieces;
        for (std::size_t i = 0; i < length; ++i) {
            title += pieces[random() % pieces.size()];
        }
        unique.insert(title);
    }
    std::vector<std::string> titles(unique.begin(), unique.end());
    std::shuffle(titles.begin(), titles.end(), random);
    return titles;
}

}  // namespace torvela::test
