#pragma once
// A local content host for tests and the app host: serves the files of one folder over
// HTTP on 127.0.0.1 (the port chosen by the system), and can misbehave on purpose:
// fail the next requests, corrupt a body, stall a body half-way, leave out the length,
// redirect. It counts the requests it gets.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kuvo::testing {

class ContentHost {
 public:
  explicit ContentHost(std::filesystem::path folder);
  ~ContentHost();
  ContentHost(const ContentHost&) = delete;
  ContentHost& operator=(const ContentHost&) = delete;

  int port() const;
  // "http://127.0.0.1:<port>/<path>"
  std::string Url(const std::string& path = "") const;
  const std::filesystem::path& folder() const;

  // The next `count` requests get `status` with no body.
  void FailNext(int count, int status = 500);
  // The next `count` bodies have one byte flipped past their start.
  void CorruptNext(int count);
  // The next `count` bodies stop after half their bytes until ReleaseStalls (or the
  // host stops, which drops the connection).
  void StallNext(int count);
  void ReleaseStalls();
  int StalledNow() const;
  // Bodies are sent without a length (chunked).
  void SetOmitLength(bool omit);
  // A request for `from` gets a 302 to `location` (a path on this host or a full URL).
  void Redirect(const std::string& from, const std::string& location);

  int RequestCount(const std::string& path) const;
  // The paths asked for, in the order the requests came.
  std::vector<std::string> RequestLog() const;
  int TotalRequests() const;
  void ResetCounts();

  // A bundle file in the host's folder; gives its bytes.
  struct Bundle {
    std::string name;
    std::string bytes;
    std::uint32_t crc = 0;
    std::int64_t size = 0;
  };
  Bundle AddBundle(const std::string& name, const std::vector<std::string>& addresses, std::size_t payloadBytes = 0,
                   const std::string& assetsJson = "{}");

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace kuvo::testing
