#include "platform/OpenTarget.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace torvela {
namespace {

constexpr std::string_view kSpaces = " \t\r\n\f\v";
constexpr std::string_view kDigits = "0123456789";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::string_view WithoutEnclosingQuotes(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text.remove_prefix(1);
        text.remove_suffix(1);
    }
    return text;
}

// The ASCII character whose full-width form (U+FF01 to U+FF5E, 3 bytes of UTF-8) starts at
// text[i], or 0.
char FullWidthAsciiAt(std::string_view text, std::size_t i) {
    if (text.size() - i < 3 || text[i] != '\xEF') {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    const auto third = static_cast<unsigned char>(text[i + 2]);
    if (second == 0xBC && third >= 0x81 && third <= 0xBF) {
        return static_cast<char>(0x21 + (third - 0x81));
    }
    if (second == 0xBD && third >= 0x80 && third <= 0x9E) {
        return static_cast<char>(0x60 + (third - 0x80));
    }
    return 0;
}

std::string Narrowed(std::string_view text) {
    std::string narrowed;
    narrowed.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char ascii = FullWidthAsciiAt(text, i)) {
            narrowed += ascii;
            i += 2;
        } else {
            narrowed += text[i];
        }
    }
    return narrowed;
}

// Not std::isalnum: Qt sets the user's locale, which may count other bytes as letters.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiAlnum(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsPort(std::string_view text) {
    unsigned port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port <= 65535;
}

// RFC 3986: a letter, then letters, digits, "+", "-" or ".", then ":". Digits alone after the
// colon are a port: "localhost:8080" is a host, as fromUserInput reads it too.
bool HasScheme(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || !IsAsciiLetter(text[0]) ||
        !std::ranges::all_of(text.substr(0, colon), [](char c) {
            return IsAsciiAlnum(c) || c == '+' || c == '-' || c == '.';
        })) {
        return false;
    }
    const std::string_view rest = text.substr(colon + 1);
    const std::size_t afterDigits = rest.find_first_not_of(kDigits);
    const bool port = !rest.empty() && afterDigits != 0 &&
                      (afterDigits == std::string_view::npos ||
                       std::string_view("/?#").find(rest[afterDigits]) != std::string_view::npos);
    return !port;
}

// Letters of other scripts make IDN labels; full-width ASCII does not, or QUrl would narrow
// "ｈｔｔｐｓ" and open the host https.
bool IsHostLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
        return false;
    }
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        const bool ascii = static_cast<unsigned char>(c) < 0x80;
        if (ascii ? !(IsAsciiAlnum(c) || c == '-') : FullWidthAsciiAt(label, i) != 0) {
            return false;
        }
    }
    return true;
}

// A top-level domain is never all digits, so "1.5" is no host name.
bool IsDottedHostName(std::string_view host) {
    if (host.size() > 253) {
        return false;
    }
    const std::size_t lastDot = host.rfind('.');
    if (lastDot == std::string_view::npos) {
        return false;
    }
    // Not std::views::split: clang 14 cannot compile it with the libstdc++ of Debian 12.
    for (std::size_t start = 0; start <= lastDot;) {
        const std::size_t dot = host.find('.', start);
        if (!IsHostLabel(host.substr(start, dot - start))) {
            return false;
        }
        start = dot + 1;
    }
    const std::string_view last = host.substr(lastDot + 1);
    return IsHostLabel(last) && last.find_first_not_of(kDigits) != std::string_view::npos;
}

bool IsIpv4Address(std::string_view host) {
    in_addr address{};
    return inet_pton(AF_INET, std::string(host).c_str(), &address) == 1;
}

bool IsLocalhost(std::string_view host) {
    return std::ranges::equal(host, std::string_view("localhost"),
                              [](char a, char b) { return AsciiLower(a) == b; });
}

// host[:port], then nothing or a path, query or fragment.
bool NamesWebHost(std::string_view text) {
    const std::string_view authority = text.substr(0, text.find_first_of("/?#"));
    const std::size_t colon = authority.find(':');
    if (colon != std::string_view::npos && !IsPort(authority.substr(colon + 1))) {
        return false;
    }
    const std::string_view host = authority.substr(0, colon);
    return IsLocalhost(host) || IsIpv4Address(host) || IsDottedHostName(host);
}

bool Exists(std::string_view path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(path), error);
}

bool Opens(std::string_view text) {
    if (HasScheme(text)) {
        return true;
    }
    if (text.starts_with('/')) {
        return Exists(text);
    }
    return NamesWebHost(text);
}

}  // namespace

std::optional<std::string> TargetToOpen(std::string_view target) {
    // As written first: narrowing would change full-width letters in a file name or a URL's
    // path that already names what was meant.
    const std::string_view written = Trimmed(WithoutEnclosingQuotes(target));
    if (Opens(written)) {
        return std::string(written);
    }
    const std::string narrowed = Narrowed(written);
    if (narrowed != written && Opens(narrowed)) {
        return narrowed;
    }
    return std::nullopt;
}

}  // namespace torvela
