// Writes the code page 932 decoding table (CodePage932.cpp) from glibc's own conversion, so that
// the table decodes every code exactly as iconv("CP932") does:
//
//   make_cp932_table OUT.h
//
// Every one-byte code, and every two-byte code after a byte that is no character alone, is asked
// for; what decodes to one character below U+FFFE goes in.
#include <iconv.h>

#include <cstdio>
#include <string>

namespace {

constexpr unsigned kNone = 0xFFFF;

// The one character the bytes decode to, or kNone.
unsigned Decode(iconv_t cd, const std::string& bytes) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char32_t out[4] = {};
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = reinterpret_cast<char*>(out);
    std::size_t toLeft = sizeof out;
    if (iconv(cd, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
        toLeft != sizeof out - sizeof out[0] || out[0] >= 0xFFFE) {
        return kNone;
    }
    return out[0];
}

bool IsLead(unsigned byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.h\n", argv[0]);
        return 2;
    }
    const iconv_t cd = iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::perror("iconv_open CP932");
        return 1;
    }
    std::string single =
        "// The character of each byte alone; 0xFFFF for none.\n"
        "inline constexpr char16_t kSingle[256] = {";
    std::string rows =
        "// The row of kPairs of each byte that leads a two-byte code; -1 for none.\n"
        "inline constexpr signed char kLeadRow[256] = {";
    std::string pairs =
        "// The character of each two-byte code, by its lead's row and its trail "
        "byte; 0xFFFF for none.\n"
        "inline constexpr char16_t kPairs[][256] = {";
    int leads = 0;
    unsigned codes = 0;
    for (unsigned lead = 0; lead < 256; ++lead) {
        const std::string separator = lead % 8 == 0 ? "\n    " : " ";
        const unsigned alone = Decode(cd, std::string(1, static_cast<char>(lead)));
        single += separator + std::to_string(alone) + "U,";
        std::string row;
        unsigned decoded = 0;
        for (unsigned trail = 0; trail < 256 && alone == kNone; ++trail) {
            const unsigned pair =
                Decode(cd, std::string{static_cast<char>(lead), static_cast<char>(trail)});
            row += (trail % 8 == 0 ? "\n        " : " ") + std::to_string(pair) + "U,";
            decoded += pair != kNone ? 1 : 0;
        }
        if (decoded == 0) {
            rows += separator + "-1,";
            continue;
        }
        if (!IsLead(lead)) {
            std::fprintf(stderr, "%s: 0x%02X leads two-byte codes\n", argv[0], lead);
            return 1;
        }
        rows += separator + std::to_string(leads++) + ",";
        pairs += "\n    {" + row + "\n    },";
        codes += decoded;
    }
    iconv_close(cd);
    if (codes < 7000) {
        std::fprintf(stderr, "%s: only %u two-byte codes decode\n", argv[0], codes);
        return 1;
    }
    const std::string text =
        "// Made by store/tools/MakeCp932Table.cpp from iconv(\"CP932\"): do not edit.\n"
        "#pragma once\n\n"
        "namespace torvela::cp932_table {\n\n" +
        single + "\n};\n\n" + rows + "\n};\n\n" + pairs +
        "\n};\n\n}  // namespace torvela::cp932_table\n";
    FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr || std::fwrite(text.data(), 1, text.size(), out) != text.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
