#pragma once

#include <string>

namespace torvela {

// A windowless picture button, as the window logic sees it. Geometry in twips.
class Image {
  public:
    virtual ~Image() = default;

    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual std::string Tag() const = 0;
};

}  // namespace torvela
