// Arbitrary bytes as an item file. Reading never fails and gives UTF-8; an item that can be
// saved back reads back as itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "store/Item.h"
#include "store/ItemFormat.h"
#include "store/ItemStore.h"

namespace {

using torvela::Item;
using torvela::fuzz::Contains;
using torvela::fuzz::kReplacement;

const torvela::StoredName kTitle("項目");

std::array<const std::string*, 5> SingleLineFields(const Item& item) {
    return {&item.URL, &item.Custom1Title, &item.Custom1Value, &item.Custom2Title,
            &item.Custom2Value};
}

bool HoldsReplacement(const Item& item) {
    for (const std::string* field : SingleLineFields(item)) {
        if (Contains(*field, kReplacement)) {
            return true;
        }
    }
    return Contains(item.Comment, kReplacement);
}

// Every line is a piece of the file with no CR in it, followed by CR, CR LF, or the end of
// the file; together with their line ends they are the whole file, in order.
void CheckPhysicalLines(std::string_view bytes) {
    std::size_t pos = 0;
    for (const std::string_view line : torvela::SplitPhysicalLines(bytes)) {
        FUZZ_CHECK(line.data() == bytes.data() + pos);
        FUZZ_CHECK(!Contains(line, "\r"));
        pos += line.size();
        if (pos == bytes.size()) {
            FUZZ_CHECK(!line.empty());  // no empty line after the last line end
            break;
        }
        FUZZ_CHECK(bytes[pos] == '\r');
        ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') {
            ++pos;
        }
    }
    FUZZ_CHECK(pos == bytes.size());
}

// The URL shown is the stored first line without its first and last character.
void CheckUrlWithinStoredLine(const std::string& url, const std::string& stored) {
    if (url.empty()) {
        return;
    }
    const std::size_t first = torvela::fuzz::Utf8CharLength(stored);
    FUZZ_CHECK(first > 0);
    FUZZ_CHECK(stored.compare(first, url.size(), url) == 0);
    const std::string_view last = std::string_view(stored).substr(first + url.size());
    FUZZ_CHECK(!last.empty() && torvela::fuzz::Utf8CharLength(last) == last.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const torvela::fuzz::TempFolder folder;
    const std::string_view bytes = torvela::fuzz::AsText(data, size);
    const torvela::ItemStore store(folder.Path());
    torvela::fuzz::WriteFileOrDie(store.ItemPath(kTitle), bytes);

    const Item item = torvela::DecodeItemFile(bytes, kTitle);
    const std::string storedUrl = torvela::DecodeFirstLine(bytes);
    const torvela::ItemRead read = store.ReadItem(kTitle);
    FUZZ_CHECK(read.state == torvela::ReadState::Whole);
    FUZZ_CHECK(read.item == item);
    FUZZ_CHECK(store.ReadStoredUrl(kTitle) == storedUrl);
    CheckPhysicalLines(bytes);

    FUZZ_CHECK(item.Title == kTitle);
    FUZZ_CHECK(torvela::fuzz::IsUtf8(storedUrl));
    FUZZ_CHECK(torvela::fuzz::IsUtf8(item.Comment));
    for (const std::string* field : SingleLineFields(item)) {
        FUZZ_CHECK(torvela::fuzz::IsUtf8(*field));
        FUZZ_CHECK(!Contains(*field, "\r"));
    }
    CheckUrlWithinStoredLine(item.URL, storedUrl);

    // Every character read has a code page 932 form, so only what stands for bad bytes
    // keeps an item from being saved back.
    const std::optional<std::string> saved = torvela::EncodeItemFile(item);
    FUZZ_CHECK(saved.has_value() == !HoldsReplacement(item));
    if (!saved) {
        return 0;
    }
    // The comment keeps its line breaks as read: what is saved reads back as it was.
    const Item reread = torvela::DecodeItemFile(*saved, kTitle);
    FUZZ_CHECK(reread == item);

    // From then on the item and its bytes stay as they are however often it is saved.
    const std::optional<std::string> savedAgain = torvela::EncodeItemFile(reread);
    FUZZ_CHECK(savedAgain.has_value());
    FUZZ_CHECK(torvela::DecodeItemFile(*savedAgain, kTitle) == reread);
    FUZZ_CHECK(torvela::EncodeItemFile(torvela::DecodeItemFile(*savedAgain, kTitle)) == savedAgain);
    return 0;
}
