#include "ui/base/ControlLayout.h"

#include "ui/base/LambdaControlLayout.h"

#include <gtest/gtest.h>

TEST(ControlLayout, WithoutAControlItsAreaIsEmpty)
{
    LambdaControlLayout const layout({});
    EXPECT_TRUE(layout.getArea().isEmpty());
}
