#pragma once

namespace torvela {

// The program's pictures, by what they show.
enum class PictureName { Globe, Notebook, Copy, New, Delete, Save, Clear, Shortcut, Version };

}  // namespace torvela
