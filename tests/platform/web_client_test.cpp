/*
 * Runs the download client against a real HTTP server inside the test process and checks what a
 * finished download holds: the body on success, or an error text and no body. Transfers move on
 * only while the client is polled, so the fixture's fetch polls until the download is done,
 * whereas refusals and cancelling take effect without any polling. The server's routes stand for
 * ordinary answers as well as for bodies, redirects and delays that go past the client's limits.
 */
#include "platform/net/web_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "local_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

std::string bigBody(std::size_t size) {
  return std::string(size, 'x');
}

class WebClientTest : public ::testing::Test {
 protected:
  WebClientTest()
      : server_([this](httplib::Server& s) {
          s.Get("/text", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
          s.Get("/binary", [](const auto&, auto& res) {
            // The length is given because the data holds a zero byte, where a plain C string would
            // end.
            res.set_content(std::string("\x89PNG\0\x01\xff", 7), "image/png");
          });
          s.Get("/big", [](const auto&, auto& res) {
            res.set_content(bigBody(2 * 1024 * 1024), "text/plain");
          });
          s.Get("/big-chunked", [](const auto&, auto& res) {
            // A chunked answer announces no length, so the client has to count the bytes as they
            // arrive and break off by itself.
            res.set_chunked_content_provider("text/plain", [](std::size_t, auto& sink) {
              const std::string chunk = bigBody(64 * 1024);
              return sink.write(chunk.data(), chunk.size());  // never ends by itself
            });
          });
          s.Get("/to-file", [](const auto&, auto& res) { res.set_redirect("file:///etc/passwd"); });
          s.Get("/to-text", [](const auto&, auto& res) { res.set_redirect("/text"); });
          s.Get(R"(/loop/(\d+))", [](const auto& req, auto& res) {
            // Each redirect leads to a new address, so the chain can only be stopped by counting
            // the hops, not by spotting a repeated one.
            res.set_redirect("/loop/" + std::to_string(std::stoi(req.matches[1]) + 1));
          });
          s.Get("/slow", [this](const auto&, auto& res) {
            // Waits 3 seconds at most and looks at the flag every 10 ms, so that a test that is
            // over does not hold up the server.
            for (int i = 0; i < 300 && !released_; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
          });
        }) {}
  // Runs before the members are destroyed, so a handler still waiting returns soon and the server
  // can shut down.
  ~WebClientTest() override { released_ = true; }

  std::shared_ptr<Download> fetch(const std::string& url,
                                  DownloadKind kind = DownloadKind::Descriptor) {
    auto download = client_.get(url, kind);
    // The limit keeps a stuck transfer from hanging the test run. A download returned after it is
    // not done, which callers notice by their own checks.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!download->isDone() && std::chrono::steady_clock::now() < giveUp) {
      client_.waitForActivity(20);
      client_.poll();
    }
    return download;
  }

  // Declared before the server so that it is destroyed after it; the handlers read it for as long
  // as the server runs.
  std::atomic<bool> released_{false};
  LocalServer server_;
  WebClient client_;
};

TEST_F(WebClientTest, DeliversBodyAsTextAndBytesAndFollowsRedirects) {
  auto text = fetch(server_.url("/text"));
  ASSERT_TRUE(text->succeeded()) << text->error();
  EXPECT_EQ(text->text(), "hello");
  EXPECT_EQ(text->status(), 200);

  auto binary = fetch(server_.url("/binary"), DownloadKind::Image);
  ASSERT_TRUE(binary->succeeded()) << binary->error();
  EXPECT_EQ(binary->bytes(), (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 1, 0xff}));

  auto redirected = fetch(server_.url("/to-text"));
  EXPECT_TRUE(redirected->succeeded()) << redirected->error();
  EXPECT_EQ(redirected->text(), "hello");
}

TEST_F(WebClientTest, FailuresEndWithErrorTextAndNoBody) {
  // The text has to name the actual reason. The limit is 1024 * 1024 = 1048576 bytes, and the big
  // body is twice that.
  struct Case {
    const char* path;
    const char* errorPart;
  } cases[] = {
      {"/missing", "HTTP error 404"},
      {"/big", "larger than 1048576 bytes"},
      {"/big-chunked", "larger than 1048576 bytes"},
      {"/to-file", "file"},
      {"/loop/0", "redirects"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto download = fetch(server_.url(c.path));
    ASSERT_TRUE(download->isDone());
    EXPECT_FALSE(download->succeeded());
    EXPECT_FALSE(download->error().empty());
    EXPECT_NE(download->error().find(c.errorPart), std::string::npos) << download->error();
    // What had arrived before the failure is thrown away, so a caller cannot take half a body for
    // a whole one.
    EXPECT_TRUE(download->bytes().empty());
  }
  // A line break in an address would start a header of its own in the request. Status 0 shows that
  // no answer was ever received.
  auto injected = fetch(server_.url("/text\r\nX-Injected: 1"));  // an address from a descriptor
  EXPECT_FALSE(injected->succeeded());
  EXPECT_EQ(injected->status(), 0);
}

TEST_F(WebClientTest, OnlyHttpAndHttpsAddressesAreFetched) {
  // Besides other schemes, the list has an address with none, a bare path and one with leading
  // spaces, which are not trimmed away.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/x",
                          "gopher://127.0.0.1/", "", "/etc/passwd", "  http://x"}) {
    SCOPED_TRACE(url);
    auto download = client_.get(url, DownloadKind::Descriptor);
    // Refused inside get, so the download is done before any poll and never counts as active.
    EXPECT_TRUE(download->isDone());
    EXPECT_NE(download->error().find("only http and https"), std::string::npos);
  }
  EXPECT_EQ(client_.activeCount(), 0u);
}

TEST_F(WebClientTest, SlowServerRunsIntoTheTimeOut) {
  client_.setLimits(DownloadKind::Descriptor, {1024, 1000, 300});
  const auto start = std::chrono::steady_clock::now();
  auto download = fetch(server_.url("/slow"));
  EXPECT_FALSE(download->succeeded());
  EXPECT_NE(download->error().find("timed out"), std::string::npos) << download->error();
  // The server would answer after 3 seconds, so finishing within 2 shows that the client gave up
  // by itself.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(WebClientTest, CancelledOrAbandonedTransfersAreDropped) {
  auto cancelled = client_.get(server_.url("/slow"), DownloadKind::Descriptor);
  // The returned pointer is dropped at once, so no caller is left to read the result.
  client_.get(server_.url("/slow"), DownloadKind::Descriptor);  // nobody keeps this one
  client_.poll();
  cancelled->cancel();
  // The caller sees the cancelling immediately; the next poll then clears away both transfers.
  EXPECT_EQ(cancelled->error(), "cancelled");
  client_.poll();
  EXPECT_EQ(client_.activeCount(), 0u);
}

}  // namespace
}  // namespace engine
