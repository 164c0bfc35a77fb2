#include "store/CodePage932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// Made at build time from iconv("CP932") by store/tools/MakeCp932Table.cpp.
#include "Cp932Table.h"
#include "store/Utf8.h"

namespace torvela {

namespace {

constexpr std::string_view kReplacement = kReplacementCharacter;

// Output bounds per input byte, so that one buffer is enough and never has to grow: a code
// page 932 character takes at most two bytes for a UTF-8 one of at least one, and a decoded
// character, U+FFFD included, takes at most three UTF-8 bytes for at least one input byte.
constexpr std::size_t kEncodeGrowth = 2;
constexpr std::size_t kDecodeGrowth = 3;

class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (IsOpen()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Back to the initial state, as if just opened.
    void Reset() {
        if (IsOpen()) {
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
    }

    // Converts until the input is used up or a byte cannot be taken. Returns 0 or the errno;
    // in and out are advanced past what was converted.
    int Convert(std::string_view& in, char*& out, std::size_t& outLeft) {
        // iconv's prototype is not const-correct; it never writes through the input.
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &out, &outLeft);
        const int error = errno;
        in.remove_prefix(in.size() - inLeft);
        return rc == static_cast<std::size_t>(-1) ? error : 0;
    }

  private:
    iconv_t cd_;
};

// Opening a converter costs more than converting a whole item file, so each thread keeps one.
// Decoding needs none: a table does it (Cp932Table.h).
Converter& Encoder() {
    thread_local Converter converter("CP932", "UTF-8");
    converter.Reset();
    return converter;
}

// The whole input converted, or nullopt at the first byte that cannot be taken (an incomplete
// character at the end included).
std::optional<std::string> ConvertWhole(Converter& converter, std::string_view in,
                                        std::size_t growth) {
    if (!converter.IsOpen()) {
        return std::nullopt;
    }
    std::string out(in.size() * growth, '\0');
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (!in.empty() && converter.Convert(in, outPtr, outLeft) != 0) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

constexpr char16_t kNoCharacter = 0xFFFF;

// The UTF-8 form of a character of the table, all of which lie below U+FFFE.
char* PutUtf8(char16_t c, char* out) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | c >> 6);
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | c >> 12);
        *out++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The character at the start of bytes written to out, which moves past it; the bytes it took,
// or 0 where no character starts.
std::size_t DecodeOne(std::string_view bytes, char*& out) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (const char16_t alone = cp932_table::kSingle[lead]; alone != kNoCharacter) {
        out = PutUtf8(alone, out);
        return 1;
    }
    const int row = cp932_table::kLeadRow[lead];
    if (row < 0 || bytes.size() < 2) {
        return 0;
    }
    const char16_t pair = cp932_table::kPairs[row][static_cast<unsigned char>(bytes[1])];
    if (pair == kNoCharacter) {
        return 0;
    }
    out = PutUtf8(pair, out);
    return 2;
}

}  // namespace

std::optional<std::string> EncodeCp932(std::string_view utf8) {
    std::optional<std::string> out = ConvertWhole(Encoder(), utf8, kEncodeGrowth);
    if (!out) {
        return std::nullopt;
    }
    // glibc drops some characters without a word (the tag characters U+E0000 to U+E007F): text
    // that lost characters on the way is refused, never written short.
    if (CountCharacters(DecodeCp932(*out)) != CountCharacters(utf8)) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::size_t> FindUnencodable(std::string_view utf8) {
    if (EncodeCp932(utf8)) {
        return std::nullopt;
    }
    // Character by character: glibc drops some characters without a word, so where a whole
    // conversion stopped does not always tell.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = std::max<std::size_t>(1, Utf8CharLength(utf8.substr(pos)));
        if (!EncodeCp932(utf8.substr(pos, length))) {
            return pos;
        }
        pos += length;
    }
    return 0;
}

std::string DecodeCp932(std::string_view bytes) {
    std::string out(bytes.size() * kDecodeGrowth, '\0');
    char* to = out.data();
    while (!bytes.empty()) {
        const std::size_t taken = DecodeOne(bytes, to);
        // Skip only the one byte that cannot start a character, so that a bad lead byte
        // never swallows the CR or quote after it.
        if (taken == 0) {
            to = std::copy(kReplacement.begin(), kReplacement.end(), to);
        }
        bytes.remove_prefix(std::max<std::size_t>(taken, 1));
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

std::optional<std::string> DecodeCp932Exactly(std::string_view bytes) {
    std::string out;
    if (!AppendCp932Exactly(bytes, out)) {
        return std::nullopt;
    }
    return out;
}

bool AppendCp932Exactly(std::string_view bytes, std::string& out) {
    const std::size_t before = out.size();
    out.resize(before + bytes.size() * kDecodeGrowth);
    char* const start = out.data() + before;
    char* to = start;
    while (!bytes.empty()) {
        const std::size_t taken = DecodeOne(bytes, to);
        if (taken == 0) {
            out.resize(before);
            return false;
        }
        bytes.remove_prefix(taken);
    }
    out.resize(before + static_cast<std::size_t>(to - start));
    return true;
}

}  // namespace torvela
