#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/FileSystem.h"
#include "store/Item.h"
#include "store/NameList.h"
#include "store/RemoveResult.h"
#include "store/SaveResult.h"
#include "store/SystemError.h"

namespace torvela {

// How much of an item file a read took in.
enum class ReadState {
    Whole,
    Cut,         // only its start: the file is larger than any item
    Unreadable,  // nothing: it could not be opened, or not be read to its end
};

// What a read saw of an item file: enough to tell later whether another program has changed it.
// Only the bytes can: a network mount answers stat from a cache while the file has changed.
struct ItemFingerprint {
    std::string bytes;  // the file's content as read
};

struct ItemRead {
    Item item;  // missing fields empty; nothing but the title when Unreadable
    ReadState state = ReadState::Whole;
    SystemError error{};                         // why it is Unreadable
    std::optional<ItemFingerprint> fingerprint;  // of a Whole read
};

// What has become of an item file since a read.
enum class FileChange {
    Unchanged,  // the same bytes (perhaps touched, or another file with the same bytes)
    Changed,    // other bytes
    Gone,       // no file bears its name in the folder: removed, or renamed elsewhere
    Unknown,    // it could not be read to tell, nor its folder looked at
};

struct ChangeCheck {
    FileChange change = FileChange::Unchanged;
    SystemError error{};  // why it is Unknown

    bool operator==(const ChangeCheck&) const = default;
};

struct TitleListing {
    NameList titles;      // stored names, in no particular order
    SystemError error{};  // the folder or one of its entries could not be read; titles holds
                          // what could be
    std::vector<std::string> leftovers;  // temporary files of saves that were killed part-way
    std::vector<std::string> links;      // the item files that are links, by their whole names
};

// What kept the data folder from being used at start-up.
struct FolderProblem {
    enum class Step { Create, List, Write };
    Step step;
    SystemError error{};  // none when the system gave no reason
};

// The data folder and the item files in it. Keeps no copy of anything: every call goes to the
// file system afresh, so changes made by other programs are seen at the next call.
//
// Titles given to the store are stored names (see store/FileNames.h), and always address their
// own file byte for byte. A title the user sees holding "/" or "\" is never saved under; one
// that holds "/" or NUL names no file at all.
class ItemStore {
  public:
    // No item file comes near this; a larger file is read only up to it, so that a huge or
    // sparse file costs a few milliseconds and MiB, not seconds and GiB.
    static constexpr std::size_t kMaxItemFileBytes = 1024 * 1024;

    explicit ItemStore(std::string dataFolder);

    const std::string& DataFolder() const { return dataFolder_; }

    // Creates the data folder when it is missing, private to the user.
    SystemError CreateDataFolder() const;

    // None when new item files can be written into the data folder.
    SystemError CheckWritable() const;

    // Removes the temporary files of saves that were killed part-way, as a listing found them,
    // and those beside the files that linked items lead to.
    void RemoveLeftovers(const TitleListing& listing) const;

    TitleListing ListTitles() const;

    // Writes the item's file whole or not at all. asRead, when given, is written in place of the
    // item's fields: the file as a read gave it, for an item saved without an edit, so that it
    // keeps every byte, even those its fields cannot carry.
    SaveResult StoreItem(const Item& item, std::optional<std::string> asRead = std::nullopt) const;

    ItemRead ReadItem(const StoredName& title) const;

    // Whether the file of that title still holds what a read saw, by a read of it.
    ChangeCheck ChangeSince(const StoredName& title, const ItemFingerprint& seen) const;

    // The first line of the item file exactly as stored, quotes on; empty when there is none
    // or when it does not end within kMaxItemFileBytes.
    std::string ReadStoredUrl(const StoredName& title) const;

    SaveResult CreateNewItem() const;

    // asRead as for StoreItem; a changed title still renames.
    SaveResult SaveItem(const StoredName& oldTitle, const Item& item,
                        std::optional<std::string> asRead = std::nullopt) const;

    // Whether an item file of exactly that title exists.
    fs::Lookup HasItem(const StoredName& title) const;

    // Removes exactly the one file of that title; the title is never a pattern. A link goes,
    // never the file it leads to.
    RemoveResult RemoveItem(const StoredName& title) const;

    std::string ItemPath(const StoredName& title) const;

  private:
    std::string dataFolder_;
};

}  // namespace torvela
