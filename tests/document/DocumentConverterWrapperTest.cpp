/*
 * Checks that getShared returns one shared wrapper, that the legacy version is 0, and that only
 * that version has a body size of 7804; every other version, up to the largest unsigned one, gives
 * -1.
 */
#include "document/DocumentConverterWrapper.h"
#include "document/DocumentConverter.h"

#include <gtest/gtest.h>

TEST(DocumentConverterWrapper, KnowsTheBodySizeOfTheOneLegacyVersionOnly)
{
    auto const& wrapper = DocumentConverterWrapper<DocumentConverter>::getShared();

    EXPECT_EQ(&wrapper, &DocumentConverterWrapper<DocumentConverter>::getShared());
    EXPECT_EQ(wrapper.legacyVersion, 0u);
    EXPECT_EQ(wrapper.getBodySize(0), 7804);
    EXPECT_EQ(wrapper.getBodySize(1), -1);
    EXPECT_EQ(wrapper.getBodySize(0xffffffffu), -1);
}
