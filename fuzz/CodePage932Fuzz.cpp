// The code page 932 decoder on arbitrary bytes, and the encoder on arbitrary text.
//
// Some characters have more than one form (〜 and ～ both become 81 60; the NEC and IBM
// extensions share kanji), so text need not come back as it was; its bytes must: once
// encoded, decoding and encoding again gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "store/CodePage932.h"
#include "store/FileNames.h"

namespace {

using torvela::CountCharacters;
using torvela::DecodeCp932;
using torvela::EncodeCp932;
using torvela::fuzz::Contains;
using torvela::fuzz::kReplacement;

void CheckDecoding(std::string_view bytes) {
    const std::string text = DecodeCp932(bytes);
    FUZZ_CHECK(torvela::fuzz::IsUtf8(text));
    // Each character takes one or two bytes, and each byte skipped becomes one U+FFFD.
    const std::size_t chars = CountCharacters(text);
    FUZZ_CHECK(chars <= bytes.size());
    FUZZ_CHECK(2 * chars >= bytes.size());

    // A file name of these bytes is addressed by them and shows as text: decoded when every
    // byte is code page 932, as itself when it is UTF-8.
    const std::optional<std::string> exact = torvela::DecodeCp932Exactly(bytes);
    FUZZ_CHECK(exact.has_value() == !Contains(text, kReplacement));
    const std::string shown = torvela::ShownTitle(bytes);
    FUZZ_CHECK(torvela::fuzz::IsUtf8(shown));
    if (torvela::fuzz::IsUtf8(bytes)) {
        FUZZ_CHECK(shown == bytes);
    } else if (exact) {
        FUZZ_CHECK(shown == *exact && *exact == text);
    }

    const std::optional<std::string> encoded = EncodeCp932(text);
    if (Contains(text, kReplacement)) {
        FUZZ_CHECK(!encoded);  // code page 932 has no U+FFFD: a bad byte is never written back
        return;
    }
    // Whatever a file holds can be saved back.
    FUZZ_CHECK(encoded.has_value());
    FUZZ_CHECK(DecodeCp932(*encoded) == text);
}

// Where the text is cut needs no care: each half is whole characters.
std::size_t CharBoundaryNear(std::string_view text, std::size_t pos) {
    while (pos < text.size() && torvela::IsContinuationByte(text[pos])) {
        ++pos;
    }
    return pos;
}

void CheckEncoding(std::string_view text) {
    const std::optional<std::string> encoded = EncodeCp932(text);
    const std::size_t cut = CharBoundaryNear(text, text.size() / 3);
    const std::optional<std::string> head = EncodeCp932(text.substr(0, cut));
    const std::optional<std::string> tail = EncodeCp932(text.substr(cut));
    if (!encoded) {
        // Refused for a character, so the half holding it is refused too.
        FUZZ_CHECK(!head || !tail);
        return;
    }
    FUZZ_CHECK(!Contains(text, kReplacement));
    FUZZ_CHECK(head && tail && *head + *tail == *encoded);  // character by character
    FUZZ_CHECK(encoded->size() <= 2 * CountCharacters(text));

    const std::string decoded = DecodeCp932(*encoded);
    FUZZ_CHECK(!Contains(decoded, kReplacement));
    FUZZ_CHECK(CountCharacters(decoded) == CountCharacters(text));
    FUZZ_CHECK(EncodeCp932(decoded) == encoded);
}

// Text from any bytes: each pair a code point of the Basic Multilingual Plane, so that the
// whole of code page 932's repertoire is within reach of random bytes.
std::string BmpText(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned cp = static_cast<unsigned char>(bytes[i]) |
                            static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            continue;
        }
        if (cp < 0x80) {
            text += static_cast<char>(cp);
        } else if (cp < 0x800) {
            text += static_cast<char>(0xC0 | cp >> 6);
            text += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | cp >> 12);
            text += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = torvela::fuzz::AsText(data, size);
    CheckDecoding(bytes);
    if (torvela::fuzz::IsUtf8(bytes)) {
        CheckEncoding(bytes);
    } else {
        FUZZ_CHECK(!EncodeCp932(bytes));
        const std::string text = BmpText(bytes);
        FUZZ_CHECK(torvela::fuzz::IsUtf8(text));
        CheckEncoding(text);
    }
    return 0;
}
