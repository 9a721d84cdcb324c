/*
 * Checks which links reach the installed opener, and that work posted from another thread waits
 * for a Step on the main one.
 */
#include "engine/platform/Host.h"

#include <thread>

#include "tests/support/EngineTest.h"

namespace fw {
namespace {

using HostTest = EngineTest;

TEST_F(HostTest, OnlyWebLinksAreOpened) {
    std::vector<std::string> opened;
    Host::SetLinkOpener([&](const std::string& link) { opened.push_back(link); });
    for (const char* link : {"", "file:///etc/passwd", "--help", "javascript:x", "https://a.example/ b",
                             "https://a.example/?q=1"})
        Host::OpenLink(link);
    EXPECT_EQ(opened, std::vector<std::string>{"https://a.example/?q=1"});
}

TEST_F(HostTest, APostedActionRunsOnTheMainThreadInTheNextFrame) {
    std::thread::id ranOn;
    // The join ensures that the action is queued before the checks, so the still empty id shows
    // that posting alone ran nothing.
    std::thread([&] { Host::PostToMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace fw
