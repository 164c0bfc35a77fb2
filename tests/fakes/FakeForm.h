/*
 * Keeps the last modified mark it was given, for tests to read.
 */
#pragma once

#include "ui/Form.h"

namespace torvela {

class FakeForm : public Form {
  public:
    void SetModified(bool value) override { modified = value; }

    bool modified = false;
};

}  // namespace torvela
