/*
 * Checks that a LambdaControlLayout attached to no control reports empty local bounds.
 */
#include "ui/base/ControlLayout.h"

#include "ui/base/LambdaControlLayout.h"

#include <gtest/gtest.h>

TEST(ControlLayout, WithoutAControlItsLocalBoundsAreEmpty)
{
    LambdaControlLayout const layout({});
    EXPECT_TRUE(layout.getLocalBounds().isEmpty());
}
