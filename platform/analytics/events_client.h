#pragma once
// The analytics-events SDK stand-in: records buffered in a local encrypted file and
// uploaded in batches over HTTPS when the app asks.
//
// The buffer ("analytics/events.bin" in the persistent data folder) is encrypted with
// AES-256-GCM under a key derived from the buffer key, and rewritten atomically after each
// change, so buffered events survive a restart and a crash. An upload sends the buffered
// records as one JSON document ({"database", "table", "records": [...]}) by POST; records
// are dropped from the buffer only once the server answered 2xx. The answer of an upload
// reaches the caller on the main thread. The server's certificate is always verified; plain
// http is accepted only for loopback addresses.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine::analytics {

struct ClientSettings {
  std::string appKey;
  std::string defaultDatabase;
  std::string endpoint;       // where uploads go
  std::string encryptionKey;  // the local buffer's key
  std::filesystem::path folder;  // where the buffer and the installation id live
  std::filesystem::path extraRootCertificate;  // a further trusted root (local backends)
  long timeoutSeconds = 30;
};

// What the client appends to every record.
struct RecordDecoration {
  bool recordId = false;
  bool installationId = false;
  bool appInfo = false;
  bool deviceModel = false;
  bool locale = false;
  bool serverTimestamp = false;
};

struct ClientError {
  int code = 0;
  std::string message;
};

class EventsClient {
 public:
  using Success = std::function<void()>;
  using Failure = std::function<void(const ClientError&)>;

  // Throws std::invalid_argument when the settings are unusable (no key, a bad endpoint).
  explicit EventsClient(ClientSettings settings);
  ~EventsClient();
  EventsClient(const EventsClient&) = delete;
  EventsClient& operator=(const EventsClient&) = delete;

  void Decorate(RecordDecoration d) { _decoration = d; }
  // True at the first start after installation, until ClearFirstRun.
  bool IsFirstRun() const { return _firstRun; }
  void ClearFirstRun();
  const std::string& installationId() const { return _installationId; }

  void StartSession();
  void EndSession();
  bool sessionActive() const { return _sessionActive; }

  // Buffers a record for `table`; answers at once (the buffer is local).
  void AddRecord(const std::string& table, nlohmann::json record, const Success& ok, const Failure& fail);
  // Sends the buffer; the answer arrives on the main thread in a later frame.
  void Upload(Success ok, Failure fail);
  bool uploading() const;
  // Lets an upload under way finish for at most `bound`, then stops it and waits for its
  // thread, so nothing of the client runs once the app shuts the libraries down. Records
  // that were not delivered stay buffered.
  void Close(std::chrono::milliseconds bound);

  size_t bufferedCount() const;
  std::vector<nlohmann::json> BufferedRecords() const;

  // The app information, device model and locale the decorations use.
  static void SetEnvironment(std::string appVersion, std::string deviceModel, std::string locale);

 struct Shared;

 private:
  void LoadBuffer();
  void SaveBuffer();
  ClientSettings _settings;
  RecordDecoration _decoration;
  bool _firstRun = false;
  bool _sessionActive = false;
  std::string _installationId;
  std::string _sessionId;
  std::shared_ptr<Shared> _shared;
};

// Encrypts and decrypts the buffer file (exposed for tests).
std::string EncryptBuffer(const std::string& plain, const std::string& key);
// Throws std::runtime_error when the data was not made with this key or was changed.
std::string DecryptBuffer(const std::string& data, const std::string& key);

}  // namespace engine::analytics
