#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QStringList>

class QListWidget;

// The least work each figure could do: what it is measured against.
namespace torvela::bench {

// A bare readdir loop keeping the names that end in ".txt".
std::vector<std::string> ReadTxtNames(const std::string& folder);

// The file's bytes, nothing more.
std::string ReadBytes(const std::string& path);

// Write + fsync + rename of the bytes over path, through a temporary file in the folder.
void WriteSyncRename(const std::string& folder, const std::string& path, std::string_view bytes);

// The names sorted with TitleLess and given to the widget in one call, the first one selected.
void FillInOneCall(QListWidget& widget, std::vector<std::string> names);

}  // namespace torvela::bench
