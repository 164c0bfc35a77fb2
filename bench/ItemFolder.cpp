/*
 * Makes item folders that come out the same on each run: MakeItem derives an item from its number
 * alone, WriteItems encodes the items from 0 upwards into files, and ItemFolder holds the path and
 * the titles. Titles are therefore computed again from the numbers, not read back from disk.
 * SharedFolder caches one ItemFolder per count; a root set by KeepSharedFoldersIn affects only the
 * counts not asked for yet.
 */
#include "bench/ItemFolder.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "store/CodePage932.h"
#include "store/ItemFormat.h"

namespace torvela::bench {
namespace {

constexpr std::array<std::string_view, 16> kServices = {
    "銀行", "ネットバンク", "Amazon", "github", "メール",     "証券口座",   "クレジットカード",
    "NAS",  "ルーター",     "旅行",   "Wi-Fi",  "ｅ－ｔａｘ", "会員サイト", "shop",
    "ＰＣ", "Cloud"};

}  // namespace

Item MakeItem(int number) {
    const std::string n = std::to_string(number);
    std::string title = std::string(kServices[static_cast<std::size_t>(number) % kServices.size()]);
    // Upper and lower case of the same name, so that case folding has ties to break.
    if (number % 3 == 1 && title[0] >= 'a' && title[0] <= 'z') {
        // "github" has index 3, so 3 gives "github 3" while 19 gives "Github 19". The first byte
        // of a Japanese title is never in a to z, so no character is torn.
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
    }
    // The number keeps titles, and so the file names made from them, distinct.
    title += " " + n;
    const bool password = number % 4 != 0;
    return {.Title = StoredName(title),
            .URL = "https://www.example-" + n + ".co.jp/login?ref=torvela",
            .Custom1Title = "ログインID",
            .Custom1Value = "user" + n + "@example.jp",
            .Custom2Title = password ? "パスワード" : "暗証番号",
            .Custom2Value = "pw-" + std::to_string(number * 7919 % 100003) + "-Kx",
            .Comment = "会員番号 " + n + "\r\n更新日 2024-05-01\r\n秘密の質問: 母の旧姓は？"};
}

bool WriteItems(const std::string& folder, int count, Names names) {
    for (int number = 0; number < count; ++number) {
        const Item item = MakeItem(number);
        const std::optional<std::string> bytes = EncodeItemFile(item);
        const std::optional<std::string> name =
            names == Names::Cp932 ? EncodeCp932(item.Title.Bytes()) : item.Title.Bytes();
        if (!name) {
            return false;
        }
        std::ofstream out(folder + "/" + *name + ".txt", std::ios::binary);
        // A failed open leaves the stream in a failed state, so the write reports that too. Files
        // written before the failure stay.
        if (!bytes || !out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()))) {
            return false;
        }
    }
    return true;
}

// temp_ must be declared before path_, which is built from it. When the constructor throws, temp_
// is destroyed as well.
ItemFolder::ItemFolder(int count) : temp_(std::in_place), path_(temp_->Path("data")) {
    std::filesystem::create_directory(path_);
    if (!WriteItems(path_, count)) {
        throw std::runtime_error("cannot write the items into " + path_);
    }
    for (int number = 0; number < count; ++number) {
        titles_.push_back(MakeItem(number).Title.Bytes());
    }
}

ItemFolder::ItemFolder(int count, std::string path) : path_(std::move(path)) {
    for (int number = 0; number < count; ++number) {
        titles_.push_back(MakeItem(number).Title.Bytes());
    }
    // An existing folder is taken as it is, so the path must belong to this count; SharedFolder
    // puts the count into the path.
    if (std::filesystem::is_directory(path_)) {
        return;
    }
    std::filesystem::create_directories(path_);
    if (!WriteItems(path_, count)) {
        throw std::runtime_error("cannot write the items into " + path_);
    }
}

namespace {

std::string& SharedRoot() {
    static std::string root;
    return root;
}

}  // namespace

void KeepSharedFoldersIn(std::string root) {
    SharedRoot() = std::move(root);
}

const ItemFolder& SharedFolder(int count) {
    static std::map<int, std::unique_ptr<ItemFolder>> folders;
    std::unique_ptr<ItemFolder>& folder = folders[count];
    // Also null after a constructor that threw, so the next call tries again.
    if (!folder) {
        folder = SharedRoot().empty()
                     ? std::make_unique<ItemFolder>(count)
                     : std::make_unique<ItemFolder>(
                           count, SharedRoot() + "/items-" + std::to_string(count) + "/data");
    }
    return *folder;
}

}  // namespace torvela::bench
