/*
 * Checks that reason, sub-kind and flags are separate bit fields of one word. Setting reason and
 * sub-kind keeps the ignoresEpoch bit given at construction, and changing both again alters only
 * their own bits, taking the word from 0x40402 to 0x40503.
 */
#include "state/StateUpdateContext.h"

#include <gtest/gtest.h>

TEST(StateUpdateContext, FieldsAreIndependentBitsOfOneWord)
{
    StateUpdateContext context{0x40000};

    context.setReason(StateUpdateContext::audioTree);
    context.setSubKind(StateUpdateContext::echo);

    EXPECT_EQ(context.getBits(), 0x40402u);
    EXPECT_EQ(context.getReason(), StateUpdateContext::audioTree);
    EXPECT_EQ(context.getSubKind(), StateUpdateContext::echo);
    EXPECT_TRUE(context.hasFlag(StateUpdateContext::ignoresEpoch));
    EXPECT_FALSE(context.hasFlag(StateUpdateContext::keepsDirtyFlag));

    context.setSubKind(StateUpdateContext::inform);
    context.setReason(StateUpdateContext::userTree);
    EXPECT_EQ(context.getBits(), 0x40503u);
}
