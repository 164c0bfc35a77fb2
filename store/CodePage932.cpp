#include "store/CodePage932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

// Opening a converter costs more than converting a whole item file, so each thread keeps one for
// each direction.
Converter& Encoder() {
    thread_local Converter converter("CP932", "UTF-8");
    converter.Reset();
    return converter;
}

Converter& Decoder() {
    thread_local Converter converter("UTF-8", "CP932");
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
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    Converter& converter = Decoder();
    while (!bytes.empty()) {
        if (converter.IsOpen() && converter.Convert(bytes, outPtr, outLeft) == 0) {
            break;
        }
        if (outLeft < kReplacement.size()) {
            break;  // cannot happen within the bound above; never write past the buffer
        }
        // Skip only the one byte that cannot start a character, so that a bad lead byte
        // never swallows the CR or quote after it.
        std::memcpy(outPtr, kReplacement.data(), kReplacement.size());
        outPtr += kReplacement.size();
        outLeft -= kReplacement.size();
        bytes.remove_prefix(1);
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::optional<std::string> DecodeCp932Exactly(std::string_view bytes) {
    return ConvertWhole(Decoder(), bytes, kDecodeGrowth);
}

}  // namespace torvela
