#pragma once

namespace torvela {

// The window itself, as the window logic sees it.
class Form {
  public:
    virtual ~Form() = default;

    // Whether the caption marks edits not saved yet, as editors mark them.
    virtual void SetModified(bool modified) = 0;
};

}  // namespace torvela
