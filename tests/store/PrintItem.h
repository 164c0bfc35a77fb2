#pragma once

#include <cstring>
#include <ostream>
#include <string>

#include "store/Item.h"
#include "store/RemoveResult.h"
#include "store/SaveResult.h"

namespace torvela {

// GoogleTest shows a failing Item with this instead of its raw bytes. Control characters are
// escaped so that a CR or LF in a field stays visible.
inline void PrintTo(const Item& item, std::ostream* os) {
    auto quoted = [os](const std::string& text) {
        *os << '"';
        for (const char c : text) {
            if (c == '\r') {
                *os << "\\r";
            } else if (c == '\n') {
                *os << "\\n";
            } else if (c == '\0') {
                *os << "\\0";
            } else if (c == '"' || c == '\\') {
                *os << '\\' << c;
            } else {
                *os << c;
            }
        }
        *os << '"';
    };
    *os << "Item{";
    quoted(item.Title.Bytes());
    for (const std::string* field : {&item.URL, &item.Custom1Title, &item.Custom1Value,
                                     &item.Custom2Title, &item.Custom2Value, &item.Comment}) {
        *os << ", ";
        quoted(*field);
    }
    *os << '}';
}

// GoogleTest shows a failing outcome by its name.
inline void PrintTo(SaveOutcome outcome, std::ostream* os) {
    constexpr const char* kNames[] = {"Written", "TitleTaken",        "TitleRefused", "NotFound",
                                      "Failed",  "RenamedNotWritten", "Unencodable"};
    *os << kNames[static_cast<int>(outcome)];
}

inline void PrintTo(SystemError error, std::ostream* os) {
    *os << (error ? std::strerror(error.code) : "no error");
}

inline void PrintTo(RemoveOutcome outcome, std::ostream* os) {
    constexpr const char* kNames[] = {"Removed", "NotFound", "Failed"};
    *os << kNames[static_cast<int>(outcome)];
}

}  // namespace torvela
