/*
 * Checks that the built-in connect address uses HTTPS and ends in the connect path, and that
 * isPermitted accepts only HTTPS or plain HTTP to a loopback host.
 */
#include "services/ConnectEndpoint.h"

#include <gtest/gtest.h>

TEST(ConnectEndpoint, TheServiceIsReachedOverHttpsOnTheConnectPath)
{
    EXPECT_TRUE(ConnectEndpoint::getUrl().startsWith("https://"));
    EXPECT_TRUE(ConnectEndpoint::getUrl().endsWith("/connect_2022/v1.py"));
    EXPECT_TRUE(ConnectEndpoint::isPermitted(ConnectEndpoint::getUrl()));
}

TEST(ConnectEndpoint, OnlyHttpsOrPlainHttpToTheLoopbackHostIsPermitted)
{
    const std::vector<std::pair<const char*, bool>> cases{
        {"https://connect.morvane.example/connect_2022/v1.py", true},
        {"HTTPS://connect.morvane.example/v1.py", true},
        {"http://127.0.0.1:8080/connect_2022/v1.py", true},
        {"http://127.12.0.3/v1.py", true},
        {"http://localhost:9000/v1.py", true},
        {"http://[::1]:9000/v1.py", true},
        {"http://connect.morvane.example/connect_2022/v1.py", false},
        {"http://127.0.0.1.evil.example/v1.py", false},
        {"http://127.0.0.1@evil.example/v1.py", false},
        {"http://evil.example/?h=127.0.0.1", false},
        {"https://", false},
        {"ftp://127.0.0.1/v1.py", false},
        {"file:///etc/passwd", false},
        {"", false}};

    for (const auto& [address, permitted] : cases)
        EXPECT_EQ(ConnectEndpoint::isPermitted(address), permitted) << address;
}
