#include "store/ItemStore.h"

#include <cerrno>
#include <iterator>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "store/FileNames.h"
#include "store/FileSystem.h"
#include "store/ItemFormat.h"
#include "store/TempFiles.h"
#include "store/Utf8.h"

namespace torvela {

namespace {

constexpr std::string_view kExtension = ".txt";

bool EndsWithExtensionInAnyCase(std::string_view name) {
    return name.size() >= kExtension.size() &&
           EqualIgnoringAsciiCase(name.substr(name.size() - kExtension.size()), kExtension);
}

// Saving under a title the user sees with a separator would leave the folder on Windows, where
// these files also live; it is refused even where the stored name holds only a trail byte 0x5C.
bool RefusedTitle(const StoredName& title) {
    return HasSeparator(ShownTitle(title.Bytes()));
}

// An item ready to be written under its title: its file's bytes, or why it cannot be.
struct Prepared {
    SaveOutcome refusal = SaveOutcome::Written;  // Written: nothing refuses it
    std::string bytes;
};

// Everything that can be refused is refused here, before any file is touched.
Prepared Prepare(const Item& item, std::optional<std::string_view> asRead) {
    if (HasNul(item.Title.Bytes())) {
        return {SaveOutcome::Unencodable, {}};
    }
    if (RefusedTitle(item.Title)) {
        return {SaveOutcome::TitleRefused, {}};
    }
    if (asRead) {
        return {SaveOutcome::Written, std::string(*asRead)};
    }
    std::optional<std::string> bytes = EncodeItemFile(item);
    if (!bytes) {
        return {SaveOutcome::Unencodable, {}};
    }
    return {SaveOutcome::Written, std::move(*bytes)};
}

// "B.TXT" is an item where letter case is ignored, since "B.txt" opens it; where case counts,
// "B.txt" opens nothing, or another file, which the folder then lists under that very name.
std::vector<std::string> TitlesOpenedAsItems(const ItemStore& store, const NameList& titles,
                                             std::vector<std::string> otherCase) {
    const std::unordered_set<std::string_view> listed(titles.begin(), titles.end());
    std::vector<std::string> opened;
    for (std::string& name : otherCase) {
        name.resize(name.size() - kExtension.size());
        if (!listed.contains(name) && fs::IsRegularFile(store.ItemPath(StoredName(name)))) {
            opened.push_back(std::move(name));
        }
    }
    return opened;
}

}  // namespace

ItemStore::ItemStore(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

// Made in one allocation: every read and save makes one or two.
std::string ItemStore::ItemPath(const StoredName& title) const {
    const std::string& name = title.Bytes();
    std::string path;
    path.reserve(dataFolder_.size() + 1 + name.size() + kExtension.size());
    return path.append(dataFolder_).append("/").append(name).append(kExtension);
}

SystemError ItemStore::CreateDataFolder() const {
    if (fs::IsFolder(dataFolder_)) {
        return {};
    }
    const SystemError error = fs::MakeFolder(dataFolder_);
    return error.code == EEXIST && fs::IsFolder(dataFolder_) ? SystemError{} : error;
}

SystemError ItemStore::CheckWritable() const {
    return fs::CheckFolderWritable(dataFolder_);
}

void ItemStore::RemoveLeftovers(const TitleListing& listing) const {
    for (const std::string& name : listing.leftovers) {
        // What cannot be removed now is tried again at the next start.
        static_cast<void>(fs::RemoveFile(dataFolder_ + "/" + name));
    }
}

TitleListing ItemStore::ListTitles() const {
    // An item file is always opened as title + ".txt".
    fs::Listing listing = fs::ListRegularFiles(dataFolder_, kExtension);
    TitleListing result{
        .titles = std::move(listing.names), .error = listing.error, .leftovers = {}};
    std::vector<std::string> otherCase;
    for (std::string& name : listing.others) {
        if (EndsWithExtensionInAnyCase(name)) {
            otherCase.push_back(std::move(name));  // perhaps written on Windows
        } else if (fs::IsLeftoverTempFile(dataFolder_, name)) {
            result.leftovers.push_back(std::move(name));
        }
    }
    if (!otherCase.empty()) {
        for (const std::string& title : TitlesOpenedAsItems(*this, result.titles, otherCase)) {
            result.titles.Add(title);
        }
    }
    return result;
}

SaveResult ItemStore::StoreItem(const Item& item, std::optional<std::string_view> asRead) const {
    const Prepared prepared = Prepare(item, asRead);
    if (prepared.refusal != SaveOutcome::Written) {
        return {prepared.refusal};
    }
    return ResultOfCall(fs::ReplaceFile(dataFolder_, ItemPath(item.Title), prepared.bytes),
                        dataFolder_);
}

ItemRead ItemStore::ReadItem(const StoredName& title) const {
    const auto unreadable = [&](SystemError error) {
        return ItemRead{.item = Item{.Title = title},
                        .state = ReadState::Unreadable,
                        .error = error,
                        .fingerprint = std::nullopt};
    };
    if (NamesNoFile(title)) {
        return unreadable({ENOENT});
    }
    fs::ReadResult read = fs::ReadFile(ItemPath(title), kMaxItemFileBytes);
    if (read.error) {
        return unreadable(read.error);
    }
    // The item made once, in place: a read is what every selection of an entry waits for.
    ItemRead result{.item = DecodeItemFile(read.bytes, title),
                    .state = read.truncated ? ReadState::Cut : ReadState::Whole,
                    .error = {},
                    .fingerprint = std::nullopt};
    if (read.truncated) {
        // A part of an item must never be saved back over the whole of it.
        result.item.Comment += kReplacementCharacter;
    } else {
        result.fingerprint = ItemFingerprint{read.stamp, read.settled, std::move(read.bytes)};
    }
    return result;
}

FileChange ItemStore::ChangeSince(const StoredName& title, const ItemFingerprint& seen) const {
    if (NamesNoFile(title)) {
        return FileChange::Gone;
    }
    const std::string path = ItemPath(title);
    const fs::Stamped now = fs::StampOf(path);
    if (now.error.code == ENOENT || now.error.code == ENOTDIR) {
        return FileChange::Gone;
    }
    if (!now.error && seen.settled && now.stamp == seen.stamp) {
        return FileChange::Unchanged;
    }
    const fs::ReadResult read = fs::ReadFile(path, kMaxItemFileBytes);
    if (read.error.code == ENOENT) {
        return FileChange::Gone;
    }
    return !read.error && !read.truncated && read.bytes == seen.bytes ? FileChange::Unchanged
                                                                      : FileChange::Changed;
}

std::string ItemStore::ReadStoredUrl(const StoredName& title) const {
    if (NamesNoFile(title)) {
        return {};
    }
    const fs::ReadResult read = fs::ReadUntil(ItemPath(title), '\r', kMaxItemFileBytes);
    // A line cut off at the bound is not the stored URL; opening a part of it would be wrong.
    if (read.error || read.truncated) {
        return {};
    }
    return DecodeFirstLine(read.bytes);
}

SaveResult ItemStore::CreateNewItem() const {
    return StoreItem(NewItemTemplate());
}

SaveResult ItemStore::SaveItem(const StoredName& oldTitle, const Item& item,
                               std::optional<std::string_view> asRead) const {
    if (item.Title == oldTitle) {
        return StoreItem(item, asRead);
    }
    const Prepared prepared = Prepare(item, asRead);
    if (prepared.refusal != SaveOutcome::Written) {
        return {prepared.refusal};
    }
    if (NamesNoFile(oldTitle)) {
        return {SaveOutcome::NotFound, {ENOENT}};
    }
    const std::string newPath = ItemPath(item.Title);
    // Where letter case is ignored the new path may open the item's own file, or another under
    // a name that differs in case: the rename tells those apart.
    if (fs::IsRegularFile(newPath) &&
        fs::HasEntry(dataFolder_, std::string(item.Title.Bytes()).append(kExtension))) {
        return {SaveOutcome::TitleTaken};
    }
    const std::string oldPath = ItemPath(oldTitle);
    // The rename needs only the folder's permission; the write after it, the file's.
    if (const SystemError error = fs::CheckMayReplace(oldPath)) {
        return ResultOfCall(error, dataFolder_);
    }
    if (const SystemError error = fs::RenameNoReplace(oldPath, newPath)) {
        return ResultOfCall(error, dataFolder_);
    }
    // A failure here leaves the renamed file with its former content; nothing is undone.
    if (const SystemError error = fs::ReplaceFile(dataFolder_, newPath, prepared.bytes)) {
        return {SaveOutcome::RenamedNotWritten, error};
    }
    return {};
}

bool ItemStore::HasItem(const StoredName& title) const {
    return !NamesNoFile(title) && fs::IsRegularFile(ItemPath(title));
}

RemoveResult ItemStore::RemoveItem(const StoredName& title) const {
    if (NamesNoFile(title)) {
        return {RemoveOutcome::NotFound, {ENOENT}};
    }
    const SystemError error = fs::RemoveFile(ItemPath(title));
    if (!error) {
        return {};
    }
    return {fs::NoSuchFileIn(error, dataFolder_) ? RemoveOutcome::NotFound : RemoveOutcome::Failed,
            error};
}

}  // namespace torvela
