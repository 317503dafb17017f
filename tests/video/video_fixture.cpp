/*
 * Runs a small HTTP server on its own thread and points a test's video data at it, so requests
 * travel over a real loopback socket. Test code stores answers by path under a mutex, and the
 * server's handler notes a request and copies its answer out under the same mutex. The address
 * prefixes in the data are built from the server's port, so the service is made before the data is
 * filled, and tear-down stops it before the engine goes.
 */
#include "tests/video/video_fixture.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "backend/appcms/app_environment.h"
#include "platform/engine/application.h"
#include "platform/localization/localization.h"

namespace kuvo::testing {

struct VideoService::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::string key;
  mutable std::mutex m;
  std::condition_variable cv;
  bool released = false;
  std::map<std::string, Answer> answers;
  std::vector<Seen> seen;
};

// The handler and the thread hold the raw Impl pointer, which stays valid because the destructor
// joins the thread before Impl is freed.
VideoService::VideoService(std::string key) : _impl(std::make_unique<Impl>()) {
  _impl->key = std::move(key);
  auto* impl = _impl.get();
  // One request per connection: a kept connection would hold the server's stop.
  impl->server.set_keep_alive_max_count(1);
  impl->server.Get(R"(/(.*))", [impl](const httplib::Request& req, httplib::Response& res) {
    Answer answer;
    bool known = false;
    {
      // The request is noted before the checks, so Requests also shows those answered with 404 or
      // 401. The lock ends with this block, before a delay starts.
      std::lock_guard lock(impl->m);
      impl->seen.push_back({req.path, req.has_header("api_key") ? req.get_header_value("api_key") : ""});
      if (auto it = impl->answers.find(req.path); it != impl->answers.end()) {
        answer = it->second;
        known = true;
      }
    }
    if (!known) {
      res.status = 404;
      return;
    }
    // A 302 is sent even without the right key, so a test sees how the client treats the redirect.
    if (!answer.open && answer.status != 302 && req.get_header_value("api_key") != impl->key) {
      res.status = 401;
      return;
    }
    if (answer.delayMs > 0) {
      // The wait gives up the mutex, so Set and other requests go on. Once released is true, later
      // delays end at once too.
      std::unique_lock lock(impl->m);
      impl->cv.wait_for(lock, std::chrono::milliseconds(answer.delayMs), [impl] { return impl->released; });
    }
    res.status = answer.status;
    if (!answer.location.empty()) res.set_header("Location", answer.location);
    res.set_content(answer.body, "application/json");
  });
  // The port is bound before the thread starts, so Url can use it afterwards.
  impl->port = impl->server.bind_to_any_port("127.0.0.1");
  impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

VideoService::~VideoService() {
  // A handler still in its delay would hold up the join, so the delays are released first.
  ReleaseDelays();
  _impl->server.stop();
  if (_impl->thread.joinable()) _impl->thread.join();
}

std::string VideoService::Url(const std::string& path) const {
  // The slash is added here: Url("d/") leads to the path "/d/", while Set takes the path with its
  // slash.
  return "http://127.0.0.1:" + std::to_string(_impl->port) + "/" + path;
}
int VideoService::port() const { return _impl->port; }

void VideoService::Set(const std::string& path, Answer answer) {
  std::lock_guard lock(_impl->m);
  _impl->answers[path] = std::move(answer);
}

std::vector<VideoService::Seen> VideoService::Requests() const {
  std::lock_guard lock(_impl->m);
  return _impl->seen;
}

void VideoService::ReleaseDelays() {
  {
    std::lock_guard lock(_impl->m);
    _impl->released = true;
  }
  _impl->cv.notify_all();
}

// Writes 33 bytes: the signature (8), then length (4), name (4), data (13) and CRC (4) of one
// chunk.
std::string Png(int width, int height) {
  std::string b("\x89PNG\r\n\x1a\n", 8);
  auto be32 = [&b](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xFF));
  };
  be32(13);
  b += "IHDR";
  be32(static_cast<std::uint32_t>(width));
  be32(static_cast<std::uint32_t>(height));
  // The length is given because the literal holds zero bytes, at which a plain C string would end.
  b += std::string("\x08\x06\x00\x00\x00", 5);
  be32(0);  // the chunk's CRC is not checked
  return b;
}

void VideoTest::SetUp() {
  EngineTest::SetUp();
  service = std::make_unique<VideoService>(kKey);
  auto& source = engine::localization::Localization::AddSource();
  source.AddLanguage("English", "en");
  source.AddLanguage("French", "fr");
  engine::localization::Localization::SetCurrentLanguage("English");
  data = engine::ScriptableObject::CreateInstance<ca::zepho::UrlVideoData>();
  data->_production = {ca::zepho::AppEnvironment::Values::Production, kKey, service->Url("d/"), service->Url("g/")};
}

void VideoTest::TearDown() {
  service.reset();
  EngineTest::TearDown();
}

void VideoTest::SetEnvironment(ca::zepho::AppEnvironment::Values value) {
  engine::Application::SetVersion("9.9.9_1");
  auto* environment = engine::ScriptableObject::CreateInstance<ca::zepho::AppEnvironment>();
  environment->ParseVersionJson(R"({"_appEnvironments":[{"_versionAndBuildNumber":"9.9.9_1","_environment":)" +
                                    std::to_string(static_cast<int>(value)) + "}]}",
                                true);
}

}  // namespace kuvo::testing
