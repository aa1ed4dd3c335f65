// A window test run with both decimal separators, for windows without unit fields.
#pragma once

#include "support/test_support.h"

#include <memory>

namespace tolvex::test {

template <class Window>
class SeparatorWindowTest : public GuiTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SetDecimalSeparator(GetParam());
        window = std::make_unique<Window>();
        showActive(window.get());
    }
    void TearDown() override
    {
        window.reset();
        GuiTest::TearDown();
    }
    std::unique_ptr<Window> window;
};

}  // namespace tolvex::test
