#pragma once
// The video screens on a fresh engine: a stand-in video service on 127.0.0.1 that answers
// only requests carrying the test key, the service's data pointed at it, and two languages.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/web_request.h"
#include "platform/engine/engine.h"
#include "tests/support/engine_fixture.h"
#include "video/url_video_data.h"

namespace kuvo::testing {

// Serves fixed answers by path. A request without the key gets 401.
class VideoService {
 public:
  struct Answer {
    Answer(int s = 200, std::string b = "", std::string l = "", int d = 0, bool o = false)
        : status(s), body(std::move(b)), location(std::move(l)), delayMs(d), open(o) {}
    // A picture: served without a key.
    static Answer Open(std::string body, int status = 200) { return Answer(status, std::move(body), "", 0, true); }
    int status = 200;
    std::string body;
    std::string location;  // for a redirect
    int delayMs = 0;
    bool open = false;
  };
  struct Seen {
    std::string path;
    std::string apiKey;  // the header as it came, "" without one
  };

  explicit VideoService(std::string key);
  ~VideoService();
  VideoService(const VideoService&) = delete;
  VideoService& operator=(const VideoService&) = delete;

  std::string Url(const std::string& path = "") const;
  int port() const;
  void Set(const std::string& path, Answer answer);
  std::vector<Seen> Requests() const;
  // Lets every delayed answer go at once (the server's threads end with it).
  void ReleaseDelays();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// Steps frames (letting the network answer between them) until `done`; false at `maxFrames`.
template <typename F>
bool StepNet(F done, int maxFrames = 900) {
  for (int i = 0; i < maxFrames; ++i) {
    engine::Engine::Step(kFrame);
    if (done()) return true;
    engine::content::WebRequest::WaitForNetwork(5);
  }
  return false;
}

// The header of a PNG picture of the given size (enough for the picture to be taken).
std::string Png(int width, int height);

class VideoTest : public EngineTest {
 protected:
  static inline const std::string kKey = "test-key-7d1f";

  void SetUp() override;
  void TearDown() override;

  template <typename F>
  static bool StepNet(F done, int maxFrames = 900) {
    return kuvo::testing::StepNet(done, maxFrames);
  }
  // Steps until no request is under way.
  static bool SettleNet() {
    return StepNet([] { return engine::content::WebRequest::ActiveCount() == 0; });
  }

  // Makes the running environment `value` (as the CMS environment file would).
  static void SetEnvironment(ca::zepho::AppEnvironment::Values value);

  std::unique_ptr<VideoService> service;
  ca::zepho::UrlVideoData* data = nullptr;
};

}  // namespace kuvo::testing
