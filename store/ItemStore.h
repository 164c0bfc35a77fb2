#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "store/FileResult.h"
#include "store/Item.h"
#include "store/SaveOutcome.h"

namespace torvela {

// The data folder and the item files in it. Keeps no copy of anything: every call goes to the
// file system afresh, so changes made by other programs are seen at the next call. A title
// holding "/" or "\" never names a file.
class ItemStore {
  public:
    // No item file comes near this; a larger file is read only up to it.
    static constexpr std::size_t kMaxItemFileBytes = 16 * 1024 * 1024;

    explicit ItemStore(std::string dataFolder);

    const std::string& DataFolder() const { return dataFolder_; }

    // Creates the data folder when it is missing; true when it exists afterwards.
    bool CreateDataFolder() const;

    // Titles of all item files, in no particular order; empty when the folder cannot be read.
    std::vector<std::string> ListTitles() const;

    FileResult StoreItem(const Item& item) const;

    // Never fails: a missing or malformed file reads with its missing fields empty, and a file
    // too large to be an item is read only in part, marked so it cannot be saved back unnoticed.
    Item ReadItem(const std::string& title) const;

    // The first line of the item file exactly as stored, quotes on; empty when there is none
    // or when it does not end within kMaxItemFileBytes.
    std::string ReadStoredUrl(const std::string& title) const;

    FileResult CreateNewItem() const;

    SaveOutcome SaveItem(const std::string& oldTitle, const Item& item) const;

    // Whether an item file of exactly that title exists.
    bool HasItem(const std::string& title) const;

    // Removes exactly the one file of that title; the title is never a pattern.
    FileResult RemoveItem(const std::string& title) const;

    std::string ItemPath(const std::string& title) const;

  private:
    std::string dataFolder_;
};

}  // namespace torvela
