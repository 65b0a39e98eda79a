/*
 * Runs all registered Google Test cases while a TemporaryHome object exists.
 */
#include "host/TemporaryHome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TemporaryHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
