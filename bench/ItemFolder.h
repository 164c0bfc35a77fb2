#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/Item.h"
#include "tests/support/TempFolder.h"

namespace torvela::bench {

// The item a generated folder holds under that number: Japanese and Latin titles of mixed case,
// filled-in fields and a short comment, as a real collection has them.
Item MakeItem(int number);

// How the generated files are named: as this program names them, or as Windows does.
enum class Names { Utf8, Cp932 };

// Writes count item files into the existing folder; false when one cannot be written.
bool WriteItems(const std::string& folder, int count, Names names = Names::Utf8);

// A fresh data folder of count generated items under $TMPDIR (or /tmp), removed with everything
// in it at the end.
class ItemFolder {
  public:
    explicit ItemFolder(int count);
    // The folder at path, written first when it does not exist; kept.
    ItemFolder(int count, std::string path);
    ItemFolder(const ItemFolder&) = delete;
    ItemFolder& operator=(const ItemFolder&) = delete;

    const std::string& Path() const { return path_; }
    // In the order written, which is not title order.
    const std::vector<std::string>& Titles() const { return titles_; }

  private:
    std::optional<test::TempFolder> temp_;  // none for a kept folder
    std::string path_;
    std::vector<std::string> titles_;
};

// One folder per size for the whole run: writing 32767 files takes longer than most figures.
const ItemFolder& SharedFolder(int count);

// From now on SharedFolder uses ROOT/items-COUNT/data and keeps it, so that runs of several
// programs share one folder per size.
void KeepSharedFoldersIn(std::string root);

}  // namespace torvela::bench
