/*
 * Checks that the InputMonitoring descriptor lists mode, source and instanceId in order, that a
 * created instance starts with each at zero, and that it reports itself as its own logging root
 * with no log steps.
 */
#include "document/InputMonitoringStateModel.h"
#include "MemberListing.h"

#include <gtest/gtest.h>

TEST(InputMonitoringStateModel, DescribesThreePlainMembersAndRootsItsOwnData)
{
    auto const& descriptor = InputMonitoringStateModel::getStaticTypeDescriptor();
    std::unique_ptr<InputMonitoringStateModel> created{
        static_cast<InputMonitoringStateModel*>(descriptor.createInstance())};

    EXPECT_EQ(descriptor.getName(), "InputMonitoring");
    EXPECT_EQ(listMembers(descriptor), (Listing{"mode", "source", "instanceId"}));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(static_cast<int>(created->mode.getValue()), 0);
    EXPECT_EQ(static_cast<int>(created->source.getValue()), 0);
    EXPECT_EQ(created->instanceId.getValue(), 0);
    EXPECT_TRUE(created->isLoggingRoot(nullptr));
    EXPECT_EQ(created->getMaxLogSteps(nullptr), 0);
}
