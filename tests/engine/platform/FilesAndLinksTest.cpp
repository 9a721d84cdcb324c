/*
 * Checks web requests, file writing, text decoding and property lists against real files and
 * sockets. Server plays the far end of a request on a loopback port: its constructor is already
 * listening when it returns, and a thread then answers one caller. The file tests work in
 * temporary folders, and one lowers a limit of the whole process for a moment, which it has to
 * restore before going on.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/WebRequest.h"

namespace fw {
namespace {

using namespace std::string_literals;

/// Gives the first caller on a local port a fixed answer or, with an empty one, lets it wait for ever.
class Server {
public:
    explicit Server(std::string answer) {
        // Keeps a proxy set in the environment from catching the requests to the loopback address.
        setenv("no_proxy", "*", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(mSocket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(mSocket, 1);
        // The address was bound with port 0, which lets the system pick a free port, so the number
        // has to be read back.
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
        mPort = ntohs(address.sin_port);
        // Without a thread the system still completes the connection from the listen queue, so the
        // client connects and then hears nothing.
        if (answer.empty()) return;
        mThread = std::jthread([socket = mSocket, answer] {
            const int caller = accept(socket, nullptr, nullptr);
            char request[4096];
            // Waits for the request first; if accept failed, caller is -1, recv fails too and
            // nothing is sent.
            if (recv(caller, request, sizeof request, 0) > 0)
                send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(caller);
        });
    }
    // Wakes a thread that still waits in accept, as when no request ever came. The jthread member
    // joins after this body, and without the shutdown that join would hang.
    ~Server() { shutdown(mSocket, SHUT_RDWR); }

    std::string Link(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(mPort);
    }

private:
    int mSocket = socket(AF_INET, SOCK_STREAM, 0);
    int mPort = 0;
    std::jthread mThread;
};

TEST(WebRequestTest, FetchesFilesAndPagesAndFollowsRedirects) {
    const TemporaryFolder folder;
    // The space, the # and the non-ASCII letters need escaping in a link, and the zero byte in the
    // content shows that lengths are kept.
    const auto file = folder.Path() / "小马 #1.txt";
    Files::WriteAtomically(file, "a\0b"s);
    WebRequest local(WebRequest::LinkTo(file), 30);
    EXPECT_TRUE(local.Wait()) << local.Error();
    EXPECT_EQ(local.Body(), "a\0b"s);

    const Server page("HTTP/1.0 200 OK\r\n\r\nhello");
    // Built after page, whose port goes into the redirect.
    const Server moved("HTTP/1.0 302 Found\r\nLocation: " + page.Link() + "\r\n\r\n");
    WebRequest remote(moved.Link(), 30);
    EXPECT_TRUE(remote.Wait()) << remote.Error();
    EXPECT_EQ(remote.Body(), "hello");
}

TEST(WebRequestTest, FailsWithAReasonAndWithoutABody) {
    const Server missing("HTTP/1.0 404 Not Found\r\n\r\nsorry");
    // Promises 100 bytes and closes after 4, so the half body must not be handed out.
    const Server cutShort("HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
    // A file link works when asked for directly, as in the test above, but a web page may not
    // redirect to one.
    const Server toLocalFile("HTTP/1.0 302 Found\r\nLocation: file:///proc/version\r\n\r\n");
    const Server otherScheme("hello");
    for (const std::string& link :
         {missing.Link(), cutShort.Link(), toLocalFile.Link(), otherScheme.Link("gopher"), ""s}) {
        WebRequest request(link, 30);
        EXPECT_FALSE(request.Wait()) << link;
        EXPECT_EQ(request.Body(), "") << link;
    }

    const Server silent("");
    WebRequest request(silent.Link(), 0.1f);
    EXPECT_FALSE(request.Wait());
    EXPECT_EQ(request.Error(), "Timeout was reached");
}

TEST(FilesTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "picture.png";
    Files::WriteAtomically(file, "old");

    // By default this signal ends the process when a write passes the size limit; ignored, the
    // write fails with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops, to 100 bytes. The hard one stays, because an ordinary process
    // could not raise it again.
    const rlimit tight{100, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::WriteAtomically(file, std::string(200, 'x')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(Files::ReadBytes(file), "old");
    // A single entry shows that no half-written helper file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_THROW(Files::ReadBytes(folder.Path()), std::system_error);
}

TEST(FilesTest, AByteOrderMarkChoosesTheEncoding) {
    // In order: no mark, UTF-8, UTF-16 little and big endian, UTF-32 little endian. The last mark
    // begins with the bytes of the third, so the longer one has to be tried first.
    for (const std::string& bytes : {"A马"s, "\xEF\xBB\xBF"s + "A马", "\xFF\xFE\x41\0\x6C\x9A"s,
                                     "\xFE\xFF\0\x41\x9A\x6C"s, "\xFF\xFE\0\0\x41\0\0\0\x6C\x9A\0\0"s}) {
        EXPECT_EQ(Files::DecodeText(bytes), "A马");
    }
}

TEST(PropertyListTest, ReadsNestedValuesAndRefusesOtherText) {
    const auto list = Property::Parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>name</key><string>Fern &amp; Co</string>
        <key>all</key><array><integer>-3</integer><real>1.5</real><true/><data>AQI=</data>
            <date>2001-01-02T00:00:00Z</date></array></dict></plist>)");
    ASSERT_TRUE(list);
    const auto& root = std::get<Property::Dictionary>(list->Value);
    EXPECT_EQ(std::get<std::string>(root.at("name").Value), "Fern & Co");
    const auto& all = std::get<Property::Array>(root.at("all").Value);
    EXPECT_EQ(std::get<std::int64_t>(all.at(0).Value), -3);
    EXPECT_EQ(std::get<double>(all.at(1).Value), 1.5);
    EXPECT_TRUE(std::get<bool>(all.at(2).Value));
    EXPECT_EQ(std::get<Property::Bytes>(all.at(3).Value), (Property::Bytes{1, 2}));
    // The seconds from 1970 to the start of 2 January 2001 in UTC.
    EXPECT_EQ(std::get<std::chrono::sys_seconds>(all.at(4).Value).time_since_epoch().count(), 978393600);

    for (const char* text : {"", "<plist><dict><key>a", "bplist00"})
        EXPECT_FALSE(Property::Parse(text)) << text;
}

}  // namespace
}  // namespace fw
