#pragma once
// An analytics ingest server on 127.0.0.1 for tests: it stores the uploads it receives and
// can be told to fail the next ones.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace kuvo::testing {

class IngestServer {
 public:
  IngestServer() {
    _server.Post("/ingest", [this](const httplib::Request& req, httplib::Response& res) {
      if (_failNext > 0) {
        --_failNext;
        res.status = 503;
        return;
      }
      std::lock_guard lock(_mutex);
      _bodies.push_back(nlohmann::json::parse(req.body));
      _appKey = req.get_header_value("X-App-Key");
      res.status = 200;
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~IngestServer() {
    _server.stop();
    _thread.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/ingest"; }
  std::vector<nlohmann::json> bodies() const {
    std::lock_guard lock(_mutex);
    return _bodies;
  }
  // The application key the last stored upload carried.
  std::string appKey() const {
    std::lock_guard lock(_mutex);
    return _appKey;
  }
  size_t count() const {
    std::lock_guard lock(_mutex);
    return _bodies.size();
  }
  // The event names of one upload, in order.
  static std::vector<std::string> EventNames(const nlohmann::json& body) {
    std::vector<std::string> names;
    for (const auto& r : body["records"]) names.push_back(r["record"]["event_name"].get<std::string>());
    return names;
  }
  std::atomic<int> _failNext{0};

 private:
  mutable std::mutex _mutex;
  std::vector<nlohmann::json> _bodies;
  std::string _appKey;
  httplib::Server _server;
  int _port = 0;
  std::thread _thread;
};

}  // namespace kuvo::testing
