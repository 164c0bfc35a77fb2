#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/ui/contracts/Maker.h"
#include "ui/TextBox.h"

namespace torvela::contract {

// What every TextBox does, the fakes as the Qt boxes (TextBoxContract.cpp).
class TextBoxSubject {
  public:
    virtual ~TextBoxSubject() = default;
    virtual TextBox& Box() = 0;
    // What the box shows, its line breaks as CR LF.
    virtual std::string Shown() const = 0;
    // The piece of the text selected, its line breaks as CR LF.
    virtual std::string Selected() const = 0;
    virtual bool Focused() const = 0;
};

// Either kind of box.
class TextBoxContract : public ::testing::TestWithParam<Maker<TextBoxSubject>> {
  protected:
    std::unique_ptr<TextBoxSubject> subject = GetParam().make();
    TextBox& box = subject->Box();
};

// A single-line box: the title, URL and custom fields.
class LineBoxContract : public TextBoxContract {};

// A multi-line box: the comment.
class MultiLineBoxContract : public TextBoxContract {};

}  // namespace torvela::contract
