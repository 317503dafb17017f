/*
 * Tests single web requests against the local content host: success, failures, aborts, time-outs,
 * progress and downloads to a file. A request is configured first, then sent, and it completes
 * while frames are pumped, never inside the call that sends it. The host can stall, fail, redirect
 * or leave out the length of its responses, which lets a test hold a transfer at a known point.
 * Result, error text and response code are read from the request once its operation is done.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/content/web_request.h"
#include "platform/engine/files.h"
#include "tests/support/content_fixture.h"

using namespace engine::content;
using engine::device::Device;
using engine::device::NetworkReachability;
using kuvo::testing::ContentTest;
namespace fs = std::filesystem;

namespace {

class WebRequestTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    body = std::string(200000, 'b');
    // The repeating alphabet gives neighbouring bytes different values, so swapped or shifted
    // pieces would show in a comparison that a run of one letter would pass.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
    engine::files::WriteAllBytesAtomic(host->folder() / "file.bin", body);
  }
  // Waits for the end of the request whether it succeeds or not; the outcome is left to the
  // caller, who gets the same request back.
  std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> r) {
    auto op = r->SendWebRequest();
    EXPECT_TRUE(Pump([&] { return op->isDone(); }));
    return r;
  }
  std::string body;
};

TEST_F(WebRequestTest, FetchesABodyWithProgressAndLength) {
  auto r = WebRequest::Get(host->Url("file.bin"));
  auto op = r->SendWebRequest();
  // Even with the host on this machine nothing is finished before the first poll, so handlers can
  // still be attached after sending.
  EXPECT_FALSE(op->isDone());
  ASSERT_TRUE(Pump([&] { return op->isDone(); }));
  EXPECT_EQ(r->result(), WebRequestResult::Success);
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->downloadedBytes(), body.size());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_EQ(std::static_pointer_cast<DownloadHandlerBuffer>(r->downloadHandler())->text(), body);
}

TEST_F(WebRequestTest, FailuresCarryTheirReason) {
  host->Redirect("to-file", "file:///etc/hostname");
  // Three redirects lead from loop1 to the file. A limit of 2 therefore stops one short, and the
  // limit of 3 at the end of the test just reaches it.
  host->Redirect("loop1", "loop2");
  host->Redirect("loop2", "loop3");
  host->Redirect("loop3", "file.bin");
  // 0.0.0.0 reaches this machine too, but it is not a loopback name: the body that comes
  // back from it over plain http is refused.
  host->Redirect("to-plain-elsewhere", "http://0.0.0.0:" + std::to_string(host->port()) + "/file.bin");
  // A limit of 0 does not forbid redirects: the to-file row follows its redirect and fails on the
  // target's scheme. The fragments without a first letter match whether or not the message is
  // capitalised.
  struct Case {
    std::string url;
    int redirectLimit;
    WebRequestResult result;
    const char* fragment;
  } cases[] = {
      {host->Url("missing.bin"), 0, WebRequestResult::ProtocolError, "HTTP error 404"},
      {"file:///etc/hostname", 0, WebRequestResult::ConnectionError, "URL scheme not allowed: file"},
      {"ftp://127.0.0.1/x", 0, WebRequestResult::ConnectionError, "URL scheme not allowed: ftp"},
      {host->Url("to-file"), 0, WebRequestResult::ConnectionError, "nsupported protocol"},
      {host->Url("loop1"), 2, WebRequestResult::ConnectionError, "redirect"},
      {"http://127.0.0.1:1/nothing-listens", 0, WebRequestResult::ConnectionError, "connect"},
      {"http://192.0.2.1/bundle", 0, WebRequestResult::ConnectionError, "plain http only to this machine"},
      {host->Url("to-plain-elsewhere"), 0, WebRequestResult::ConnectionError, "plain http only to this machine"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto r = WebRequest::Get(c.url);
    r->SetRedirectLimit(c.redirectLimit);
    Fetch(r);
    EXPECT_EQ(r->result(), c.result);
    EXPECT_NE(r->error().find(c.fragment), std::string::npos) << r->error();
  }
  // Within the limit the redirects are followed.
  auto ok = WebRequest::Get(host->Url("loop1"));
  ok->SetRedirectLimit(3);
  Fetch(ok);
  EXPECT_EQ(ok->result(), WebRequestResult::Success) << ok->error();
}

TEST_F(WebRequestTest, AnAbortCompletesAtTheNextPollAndATimeOutEndsAStall) {
  host->StallNext(1);
  auto r = WebRequest::Get(host->Url("file.bin"));
  auto op = r->SendWebRequest();
  int calls = 0;
  op->completed().Add([&](engine::AsyncOperation*) { ++calls; });
  // Waits until the response is stalled with some bytes already in, so the abort hits a transfer
  // that is really under way.
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1 && r->downloadedBytes() > 0; }));
  EXPECT_GT(op->progress(), 0.f);
  EXPECT_LT(op->progress(), 1.f);
  r->Abort();
  // Abort itself neither runs the handlers nor marks the request as done. Both happen in the next
  // step, so a caller is not re-entered from inside its own Abort call.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(r->isDone());
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(r->wasAborted());
  EXPECT_EQ(r->error(), "Request aborted");
  host->ReleaseStalls();

  host->StallNext(1);
  auto slow = WebRequest::Get(host->Url("file.bin"));
  // The response is held back and no one releases it, so the limit of 1 is all that can end this
  // request.
  slow->SetTimeout(1);
  Fetch(slow);
  EXPECT_EQ(slow->result(), WebRequestResult::ConnectionError);
  EXPECT_NE(slow->error().find("imeout"), std::string::npos) << slow->error();
  host->ReleaseStalls();
}

TEST_F(WebRequestTest, WithoutANetworkNothingIsSent) {
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  auto r = Fetch(WebRequest::Get(host->Url("file.bin")));
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(r->error(), "No network connection");
  // The request still completes with an error through the normal path, but it is refused before
  // the host sees anything.
  EXPECT_EQ(host->TotalRequests(), 0);
}

TEST_F(WebRequestTest, WithoutALengthProgressFollowsTheExpectedSize) {
  host->SetOmitLength(true);
  host->StallNext(1);
  auto r = WebRequest::Get(host->Url("file.bin"));
  // Stands in for the missing length. The stall comes after half the body, so progress reads
  // 100000 / 200000 = 0.5.
  r->SetExpectedSize(body.size());
  auto op = r->SendWebRequest();
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1 && r->downloadedBytes() >= body.size() / 2; }));
  EXPECT_NEAR(r->downloadProgress(), 0.5f, 0.01f);
  host->ReleaseStalls();
  ASSERT_TRUE(Pump([&] { return op->isDone(); }));
  EXPECT_EQ(r->result(), WebRequestResult::Success) << r->error();
  EXPECT_EQ(std::static_pointer_cast<DownloadHandlerBuffer>(r->downloadHandler())->text(), body);
}

TEST_F(WebRequestTest, AFileDownloadReplacesItsTargetOnlyWhenComplete) {
  auto target = dataFolder() / "out" / "file.bin";
  engine::files::WriteAllBytesAtomic(target, "old");
  // The next request gets a status of 500. Its response must not reach the target, which keeps its
  // old contents.
  host->FailNext(1, 500);
  auto failed = Fetch(std::make_shared<WebRequest>(host->Url("file.bin"), std::make_shared<DownloadHandlerFile>(target)));
  EXPECT_EQ(failed->result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(engine::files::ReadAllText(target), "old");
  // One entry in the folder means the target alone: the failed download left no temporary file
  // next to it.
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);

  auto ok = Fetch(std::make_shared<WebRequest>(host->Url("file.bin"), std::make_shared<DownloadHandlerFile>(target)));
  EXPECT_EQ(ok->result(), WebRequestResult::Success) << ok->error();
  EXPECT_EQ(engine::files::ReadAllText(target), body);
}

}  // namespace
