#pragma once

namespace torvela {

// The signals the program sets before anything else. A write past a file-size limit then fails
// with EFBIG, reported as a full disk with the edits kept, instead of ending the program.
void SetStartUpSignals();

}  // namespace torvela
