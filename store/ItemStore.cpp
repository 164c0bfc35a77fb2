#include "store/ItemStore.h"

#include <cerrno>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "store/FileNames.h"
#include "store/FileSystem.h"
#include "store/ItemFormat.h"
#include "store/MoveFile.h"
#include "store/Rewrite.h"
#include "store/SystemCalls.h"
#include "store/TempFiles.h"
#include "store/Utf8.h"

namespace torvela {

namespace {

constexpr std::string_view kExtension = kItemExtension;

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
Prepared Prepare(const Item& item, std::optional<std::string> asRead) {
    if (HasNul(item.Title.Bytes())) {
        return {SaveOutcome::Unencodable, {}};
    }
    if (RefusedTitle(item.Title)) {
        return {SaveOutcome::TitleRefused, {}};
    }
    if (asRead) {
        return {SaveOutcome::Written, std::move(*asRead)};
    }
    std::optional<std::string> bytes = EncodeItemFile(item);
    if (!bytes) {
        return {SaveOutcome::Unencodable, {}};
    }
    return {SaveOutcome::Written, std::move(*bytes)};
}

// "B.TXT" is an item where letter case is ignored, since "B.txt" opens it; where case counts,
// "B.txt" opens nothing, or another file, which the folder then lists under that very name. It
// keeps its ending, so that it is written under the name it has.
struct OpenedAsItems {
    std::vector<StoredName> titles;
    SystemError error;  // the first look-up that could not tell
};

OpenedAsItems TitlesOpenedAsItems(const ItemStore& store, const NameList& titles,
                                  const std::vector<std::string>& otherCase) {
    const std::unordered_set<std::string_view> listed(titles.begin(), titles.end());
    OpenedAsItems opened;
    for (const std::string& name : otherCase) {
        const std::string_view title =
            std::string_view(name).substr(0, name.size() - kExtension.size());
        if (listed.contains(title)) {
            continue;
        }
        const fs::Lookup regular = fs::IsRegularFile(store.ItemPath(StoredName(title)));
        if (regular.error && !opened.error) {
            opened.error = regular.error;
        }
        if (regular.found) {
            opened.titles.emplace_back(title, std::string_view(name).substr(title.size()));
        }
    }
    return opened;
}

}  // namespace

ItemStore::ItemStore(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

// Made in one allocation: every read and save makes one or two.
std::string ItemStore::ItemPath(const StoredName& title) const {
    const std::string& name = title.Bytes();
    const std::string_view extension = title.Extension();
    std::string path;
    path.reserve(dataFolder_.size() + 1 + name.size() + extension.size());
    return path.append(dataFolder_).append("/").append(name).append(extension);
}

SystemError ItemStore::CreateDataFolder() const {
    if (const fs::Lookup there = fs::IsFolder(dataFolder_); there.error || there.found) {
        return there.error;
    }
    const SystemError error = fs::MakeFolder(dataFolder_);
    if (error.code != EEXIST) {
        return error;
    }
    // Made meanwhile by another copy of the program, or something else that bears its name.
    const fs::Lookup there = fs::IsFolder(dataFolder_);
    return there.error || there.found ? there.error : error;
}

SystemError ItemStore::CheckWritable() const {
    return fs::CheckFolderWritable(dataFolder_);
}

void ItemStore::RemoveLeftovers(const TitleListing& listing) const {
    for (const std::string& name : listing.leftovers) {
        // What cannot be removed now is tried again at the next start.
        static_cast<void>(fs::RemoveFile(dataFolder_ + "/" + name));
    }
    // A save through a link writes its temporary file beside the file the link leads to. The
    // data folder itself, by whatever path it is reached, was cleaned above.
    if (listing.links.empty()) {
        return;
    }
    std::set<std::string> cleaned = {fs::sys::Realpath(dataFolder_.c_str())};
    for (const std::string& link : listing.links) {
        const fs::Target target = fs::InspectTarget(dataFolder_, dataFolder_ + "/" + link);
        if (target.link && cleaned.insert(target.folder).second) {
            fs::RemoveLeftoverTempFiles(target.folder);
        }
    }
}

TitleListing ItemStore::ListTitles() const {
    // An item file is always opened as title + ".txt".
    fs::Listing listing = fs::ListRegularFiles(dataFolder_, kExtension);
    TitleListing result{.titles = std::move(listing.names),
                        .error = listing.error,
                        .leftovers = {},
                        .links = std::move(listing.links)};
    std::vector<std::string> otherCase;
    for (std::string& name : listing.others) {
        if (EndsWithExtensionInAnyCase(name)) {
            otherCase.push_back(std::move(name));  // perhaps written on Windows
        } else if (fs::IsLeftoverTempFile(dataFolder_, name)) {
            result.leftovers.push_back(std::move(name));
        }
    }
    if (!otherCase.empty()) {
        const OpenedAsItems opened = TitlesOpenedAsItems(*this, result.titles, otherCase);
        for (const StoredName& title : opened.titles) {
            result.titles.Add(title.Bytes(), title.Extension());
        }
        if (!result.error) {
            result.error = opened.error;
        }
    }
    return result;
}

SaveResult ItemStore::StoreItem(const Item& item, std::optional<std::string> asRead) const {
    const Prepared prepared = Prepare(item, std::move(asRead));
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
        result.fingerprint = ItemFingerprint{std::move(read.bytes)};
    }
    return result;
}

ChangeCheck ItemStore::ChangeSince(const StoredName& title, const ItemFingerprint& seen) const {
    if (NamesNoFile(title)) {
        return {FileChange::Gone};
    }
    const fs::ReadResult read = fs::ReadFile(ItemPath(title), kMaxItemFileBytes);
    // A folder in the item's place is an answer: something else stands there now.
    if (read.error.code == EISDIR) {
        return {FileChange::Changed};
    }
    // Gone only from a folder that stands: without it (a stick pulled out, a mount ended),
    // nothing can be told of the file.
    if (const SaveResult failed = ResultOfCall(read.error, dataFolder_);
        failed.outcome != SaveOutcome::Written) {
        return failed.outcome == SaveOutcome::NotFound
                   ? ChangeCheck{FileChange::Gone}
                   : ChangeCheck{FileChange::Unknown, failed.error};
    }
    return {!read.truncated && read.bytes == seen.bytes ? FileChange::Unchanged
                                                        : FileChange::Changed};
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
                               std::optional<std::string> asRead) const {
    if (item.Title == oldTitle) {
        return StoreItem(item, std::move(asRead));
    }
    const Prepared prepared = Prepare(item, std::move(asRead));
    if (prepared.refusal != SaveOutcome::Written) {
        return {prepared.refusal};
    }
    if (NamesNoFile(oldTitle)) {
        return {SaveOutcome::NotFound, {ENOENT}};
    }
    // Whether the new title is taken is the rename's answer: asked before, it could be out of
    // date by the rename, and where letter case is ignored only the rename tells the item's own
    // file from another.
    return fs::MoveFile(dataFolder_, oldTitle.FileName(), item.Title.FileName(), prepared.bytes);
}

fs::Lookup ItemStore::HasItem(const StoredName& title) const {
    if (NamesNoFile(title)) {
        return {};
    }
    return fs::IsRegularFile(ItemPath(title));
}

RemoveResult ItemStore::RemoveItem(const StoredName& title) const {
    if (NamesNoFile(title)) {
        return {RemoveOutcome::NotFound, {ENOENT}};
    }
    const SaveResult removed = ResultOfCall(fs::RemoveFile(ItemPath(title)), dataFolder_);
    switch (removed.outcome) {
        case SaveOutcome::Written:
            return {};
        case SaveOutcome::NotFound:
            return {RemoveOutcome::NotFound, removed.error};
        default:
            return {RemoveOutcome::Failed, removed.error};
    }
}

}  // namespace torvela
