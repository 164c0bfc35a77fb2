#pragma once

#include <string>
#include <string_view>

#include "store/SaveResult.h"

namespace torvela::fs {

// Gives the file from of the folder the name to and the content bytes, as a save under a new
// title does; from and to are whole file names. Never replaces another file and never removes
// the only copy: where the disk renames without replacing (RENAME_NOREPLACE, or a hard link and
// an unlink), the file is renamed, then rewritten (RenamedNotWritten when only the rename went
// through); where it cannot (exFAT, FAT, rclone), the new name is claimed with O_EXCL and filled
// whole before the old one goes, so a crash leaves the old file whole, at worst beside an empty
// claim or a whole copy.
//
// A new name that only changes the letter case of from's, on a disk that ignores letter case,
// renames the file itself. Any other name that is there is TitleTaken; a name the disk refuses
// while from stands is TitleRefused.
SaveResult MoveFile(const std::string& folder, const std::string& from, const std::string& to,
                    std::string_view bytes);

}  // namespace torvela::fs
