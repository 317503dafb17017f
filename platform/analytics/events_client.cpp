/*
 * Collects analytics records in memory, mirrors them to an encrypted file and posts them as one
 * JSON body on a worker thread. AddRecord appends and rewrites the file; Upload snapshots the
 * buffer, and its worker removes the sent records after a 2xx answer. Client and worker share a
 * Shared object held by shared_ptr, so it outlives whichever finishes first. Results come back
 * through MainThread::Post and are dropped once the client is destroyed. Close must join the
 * worker before the client goes, because destroying a joinable std::thread ends the process.
 */
#include "platform/analytics/events_client.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/net/transport_rules.h"

namespace engine::analytics {
namespace {

// File layout: 5 bytes of magic, 12 of nonce, 16 of tag, then the ciphertext. EncryptBuffer and
// DecryptBuffer both depend on this order, and a change to it makes existing files unreadable.
constexpr char kMagic[] = "KEVB1";
constexpr size_t kMagicLen = 5;
constexpr size_t kNonceLen = 12;
constexpr size_t kTagLen = 16;

// Process-wide values shared by all clients. The mutex covers the three strings, so a record never
// gets a half-updated set.
struct Environment {
  std::mutex mutex;
  std::string appVersion = "0.0.0";
  std::string deviceModel = "unknown";
  std::string locale = "en";
};
Environment& Env() {
  static Environment e;
  return e;
}

// Gives two lowercase digits per byte, high half first: 0xAF becomes "af". Throws when the random
// generator fails, so no predictable id is handed out.
std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> buf(bytes);
  if (RAND_bytes(buf.data(), static_cast<int>(buf.size())) != 1) throw std::runtime_error("no random bytes");
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char b : buf) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Cuts 32 hex digits into groups of 8, 4, 4, 4 and 12, giving 36 characters with the dashes.
std::string NewUuid() {
  std::string h = RandomHex(16);
  return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" + h.substr(20);
}

// Hashes a key string of any length to the 32 bytes that AES-256 needs. Changing this step would
// make buffers already on disk undecryptable.
void DeriveKey(const std::string& key, unsigned char out[32]) {
  SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), out);
}

// Checks the endpoint: https anywhere, http only on loopback.
void CheckEndpoint(const std::string& endpoint) {
  if (auto why = net::CheckTransportUrl(endpoint); !why.empty())
    throw std::invalid_argument("the analytics endpoint must be https (plain http only on loopback): " + endpoint +
                                " (" + why + ")");
}

// Returning the full size tells libcurl the data was handled; a smaller number would abort the
// transfer. Without this callback the answer would go to stdout.
size_t Discard(char*, size_t size, size_t n, void*) { return size * n; }

// libcurl calls this while it prepares the TLS context. The certificates are added to the store
// already there, not put in its place. A file that cannot be opened or holds no readable
// certificate fails the request.
CURLcode AddExtraRoot(CURL*, void* sslctx, void* user) {
  auto* path = static_cast<const std::filesystem::path*>(user);
  FILE* f = std::fopen(path->c_str(), "r");
  if (!f) return CURLE_SSL_CACERT_BADFILE;
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslctx));
  bool any = false;
  while (X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr)) {
    X509_STORE_add_cert(store, cert);
    // The store holds its own reference, so this one has to be released.
    X509_free(cert);
    any = true;
  }
  std::fclose(f);
  return any ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

// An empty error means the exchange completed, whatever the status; on a transport failure status
// stays 0.
struct PostResult {
  long status = 0;
  std::string error;
};

// Ends the transfer as soon as the client is closing.
int StopWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return makes libcurl abort, and curl_easy_perform then reports an error, so the
  // records stay buffered.
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

PostResult Post(const ClientSettings& settings, const std::string& body, const std::atomic<bool>& cancel) {
  PostResult r;
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "cannot create an HTTP request";
    return r;
  }
  char errbuf[CURL_ERROR_SIZE] = {0};
  struct curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, "Content-Type: application/json");
  std::string keyHeader = "X-App-Key: " + settings.appKey;
  headers = curl_slist_append(headers, keyHeader.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, settings.endpoint.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // libcurl keeps only the pointer, so body must live until the transfer has ended.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, settings.timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
  // Keeps libcurl from using signals for timeouts, which is needed because this runs on a worker
  // thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Progress reporting is off by default, and StopWhenCancelled would not be called without this.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenCancelled);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
  // A redirect is not followed: a 302 comes back as the status, counts as a failure in Upload, and
  // the key header goes to no other address.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.extraRootCertificate.empty()) {
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, AddExtraRoot);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &settings.extraRootCertificate);
  }
  CURLcode rc = curl_easy_perform(curl);
  if (rc != CURLE_OK) {
    // The buffer holds the detailed text when libcurl wrote one; otherwise the general text for
    // the code is used.
    r.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
  } else {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return r;
}

}  // namespace

// State shared with upload threads; the client may be gone when a thread finishes.
struct EventsClient::Shared {
  mutable std::mutex mutex;
  std::mutex fileMutex;  // held across snapshot and write, so files never go back in time
  std::filesystem::path file;
  std::string key;
  std::vector<nlohmann::json> buffer;
  std::atomic<bool> uploading{false};
  std::atomic<bool> alive{true};
  std::atomic<bool> cancel{false};
  std::mutex endMutex;
  std::condition_variable ended;  // the upload under way has finished
  std::thread worker;
};

// Affects records added from now on; those already buffered keep the values they were given.
void EventsClient::SetEnvironment(std::string appVersion, std::string deviceModel, std::string locale) {
  std::lock_guard lock(Env().mutex);
  Env().appVersion = std::move(appVersion);
  Env().deviceModel = std::move(deviceModel);
  Env().locale = std::move(locale);
}

// Encrypts with AES-256-GCM, which hides the content and also detects changes. The ciphertext is
// as long as the plain text, so "[]" gives 5 + 12 + 16 + 2 = 35 bytes.
std::string EncryptBuffer(const std::string& plain, const std::string& key) {
  unsigned char k[32];
  DeriveKey(key, k);
  unsigned char nonce[kNonceLen];
  // GCM breaks down if a nonce repeats under one key, so each call draws a new one and stores it
  // in the output.
  if (RAND_bytes(nonce, kNonceLen) != 1) throw std::runtime_error("no random bytes");
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  std::string out(kMagic, kMagicLen);
  out.append(reinterpret_cast<char*>(nonce), kNonceLen);
  std::string cipher(plain.size() + 16, '\0');
  int len = 0, total = 0;
  bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, k, nonce) == 1 &&
            EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(cipher.data()), &len,
                              reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1;
  total = len;
  ok = ok && EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(cipher.data()) + total, &len) == 1;
  total += len;
  unsigned char tag[kTagLen];
  // The tag exists only after the final step has succeeded.
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagLen, tag) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) throw std::runtime_error("encrypting the analytics buffer failed");
  out.append(reinterpret_cast<char*>(tag), kTagLen);
  out.append(cipher.data(), static_cast<size_t>(total));
  return out;
}

// Reverses EncryptBuffer and throws on a short input, a wrong magic, a wrong key or altered bytes.
// The least accepted size is 33 bytes, which is an empty ciphertext.
std::string DecryptBuffer(const std::string& data, const std::string& key) {
  if (data.size() < kMagicLen + kNonceLen + kTagLen || data.compare(0, kMagicLen, kMagic) != 0)
    throw std::runtime_error("not an analytics buffer");
  unsigned char k[32];
  DeriveKey(key, k);
  const auto* nonce = reinterpret_cast<const unsigned char*>(data.data() + kMagicLen);
  const auto* tag = reinterpret_cast<const unsigned char*>(data.data() + kMagicLen + kNonceLen);
  const char* cipher = data.data() + kMagicLen + kNonceLen + kTagLen;
  int cipherLen = static_cast<int>(data.size() - kMagicLen - kNonceLen - kTagLen);
  std::string plain(static_cast<size_t>(cipherLen) + 16, '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int len = 0, total = 0;
  bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, k, nonce) == 1 &&
            EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len,
                              reinterpret_cast<const unsigned char*>(cipher), cipherLen) == 1;
  total = len;
  // The expected tag must be set before the final step, which is where it is compared. Until that
  // passes, the decrypted bytes are unverified and must not be returned.
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagLen, const_cast<unsigned char*>(tag)) == 1;
  ok = ok && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + total, &len) == 1;
  total += len;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) throw std::runtime_error("the analytics buffer does not match its key or was changed");
  plain.resize(static_cast<size_t>(total));
  return plain;
}

namespace {
void WriteBuffer(EventsClient::Shared& shared) {
  // Held until the file is written. Otherwise a thread with an older snapshot could write last and
  // bring back records that were already sent.
  std::lock_guard fileLock(shared.fileMutex);
  nlohmann::json doc = nlohmann::json::array();
  {
    // Only the copy is made under this lock, so adding records does not wait for the encryption
    // and the disk.
    std::lock_guard lock(shared.mutex);
    for (auto& r : shared.buffer) doc.push_back(r);
  }
  files::WriteAllBytesAtomic(shared.file, EncryptBuffer(doc.dump(), shared.key));
}
}  // namespace

// The settings are checked before the folder is created, so a refused configuration throws without
// touching the disk. The saved buffer is loaded last.
EventsClient::EventsClient(ClientSettings settings) : _settings(std::move(settings)), _shared(std::make_shared<Shared>()) {
  _shared->file = _settings.folder / "events.bin";
  _shared->key = _settings.encryptionKey;
  if (_settings.appKey.empty()) throw std::invalid_argument("the analytics client needs an application key");
  if (_settings.encryptionKey.empty()) throw std::invalid_argument("the analytics client needs a buffer key");
  CheckEndpoint(_settings.endpoint);
  std::filesystem::create_directories(_settings.folder);
  auto idFile = _settings.folder / "installation.id";
  // A missing or empty id file means a first run. The new id is not written here but in
  // ClearFirstRun, so until that is called each start counts as a first run with another id.
  if (auto id = files::TryReadAllText(idFile); id && !id->empty()) {
    _installationId = *id;
  } else {
    _installationId = NewUuid();
    _firstRun = true;
  }
  LoadBuffer();
}

EventsClient::~EventsClient() {
  // Set before Close, so a result the worker posts while it is being joined finds the client gone
  // and calls nothing.
  _shared->alive = false;
  Close(std::chrono::milliseconds(0));
}

// Waits up to the bound for a running upload, then cancels what is left and joins. With a bound of
// 0, as in the destructor, the transfer is cancelled right away.
void EventsClient::Close(std::chrono::milliseconds bound) {
  if (!_shared->worker.joinable()) return;
  {
    std::unique_lock lock(_shared->endMutex);
    _shared->ended.wait_for(lock, bound, [this] { return !_shared->uploading.load(); });
  }
  // What the server did not take stays buffered for the next run.
  _shared->cancel = true;
  _shared->worker.join();
  // Reset after the join so that a later Upload is not aborted at its start.
  _shared->cancel = false;
}

void EventsClient::ClearFirstRun() {
  if (!_firstRun) return;
  files::WriteAllBytesAtomic(_settings.folder / "installation.id", _installationId);
  _firstRun = false;
}

// Records carry the session id only between StartSession and EndSession; a second StartSession
// simply changes the id.
void EventsClient::StartSession() {
  _sessionId = NewUuid();
  _sessionActive = true;
}

void EventsClient::EndSession() { _sessionActive = false; }

void EventsClient::LoadBuffer() {
  auto file = _settings.folder / "events.bin";
  auto data = files::TryReadAllText(file);
  if (!data) return;
  try {
    auto doc = nlohmann::json::parse(DecryptBuffer(*data, _settings.encryptionKey));
    std::lock_guard lock(_shared->mutex);
    for (auto& r : doc) _shared->buffer.push_back(r);
  } catch (const std::exception& e) {
    // Renaming keeps the unreadable data under another name, and the next save starts a new file.
    // The error code overload keeps a failed rename from throwing out of the constructor.
    auto aside = file;
    aside += ".unreadable";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    Debug::LogWarning(std::string("The analytics buffer could not be read and was set aside: ") + e.what());
  }
}

namespace {
void WriteBuffer(EventsClient::Shared& shared);
}

void EventsClient::SaveBuffer() { WriteBuffer(*_shared); }

// Wraps the record with its table, adds the fields chosen in _decoration, then buffers and saves
// it. An added field replaces one of the same name in the record. The callbacks run before this
// returns, on the caller's thread.
void EventsClient::AddRecord(const std::string& table, nlohmann::json record, const Success& ok, const Failure& fail) {
  if (!record.is_object()) {
    if (fail) fail(ClientError{400, "a record must be an object"});
    return;
  }
  nlohmann::json entry = {{"table", table}, {"record", std::move(record)}};
  if (_decoration.recordId) entry["record"]["record_id"] = NewUuid();
  if (_decoration.installationId) entry["record"]["installation_id"] = _installationId;
  {
    std::lock_guard lock(Env().mutex);
    if (_decoration.appInfo) entry["record"]["app_version"] = Env().appVersion;
    if (_decoration.deviceModel) entry["record"]["device_model"] = Env().deviceModel;
    if (_decoration.locale) entry["record"]["locale"] = Env().locale;
  }
  if (_sessionActive) entry["record"]["session_id"] = _sessionId;
  {
    std::lock_guard lock(_shared->mutex);
    _shared->buffer.push_back(std::move(entry));
  }
  try {
    SaveBuffer();
  } catch (const std::exception& e) {
    // The record is already in memory here, so despite the failure it goes out with the next
    // upload or save.
    if (fail) fail(ClientError{500, e.what()});
    return;
  }
  if (ok) ok();
}

bool EventsClient::uploading() const { return _shared->uploading; }

// Includes records that a running upload is sending, as they leave the buffer only after success.
size_t EventsClient::bufferedCount() const {
  std::lock_guard lock(_shared->mutex);
  return _shared->buffer.size();
}

std::vector<nlohmann::json> EventsClient::BufferedRecords() const {
  std::lock_guard lock(_shared->mutex);
  return _shared->buffer;
}

void EventsClient::Upload(Success ok, Failure fail) {
  // The exchange tests and sets in one step, so of two simultaneous calls only one goes on and the
  // other fails with 409.
  if (_shared->uploading.exchange(true)) {
    if (fail) MainThread::Post([fail] { fail(ClientError{409, "an upload is already running"}); });
    return;
  }
  // A finished worker stays joinable until it is joined, and assigning a new thread over it would
  // end the process.
  if (_shared->worker.joinable()) _shared->worker.join();
  size_t count;
  nlohmann::json body = {{"database", _settings.defaultDatabase},
                         {"server_timestamp", _decoration.serverTimestamp},
                         {"records", nlohmann::json::array()}};
  {
    std::lock_guard lock(_shared->mutex);
    // Remembers how many records go out. The worker erases that many from the front, where the
    // oldest are: with 5 sent and 2 added meanwhile, the 2 remain.
    count = _shared->buffer.size();
    for (auto& r : _shared->buffer) body["records"].push_back(r);
  }
  auto shared = _shared;
  ClientSettings settings = _settings;
  std::string payload = body.dump();
  // The worker drops the sent records itself, so an upload that finishes while the app
  // shuts down still leaves a correct buffer; the answer reaches the caller on the main thread.
  _shared->worker = std::thread([shared, settings, payload, count, ok, fail] {
    PostResult r = Post(settings, payload, shared->cancel);
    // 204 is a success; 302 and 404 are not, and leave the buffer as it was.
    bool success = r.error.empty() && r.status >= 200 && r.status < 300;
    std::string saveError;
    if (success) {
      {
        std::lock_guard lock(shared->mutex);
        size_t n = std::min(count, shared->buffer.size());
        shared->buffer.erase(shared->buffer.begin(), shared->buffer.begin() + static_cast<long>(n));
      }
      try {
        WriteBuffer(*shared);
      } catch (const std::exception& e) {
        saveError = e.what();
      }
    }
    {
      std::lock_guard lock(shared->endMutex);
      // Changed under endMutex so that Close cannot miss the notification between its test and its
      // wait. It also precedes the callbacks, so one of them may start the next Upload.
      shared->uploading = false;
    }
    shared->ended.notify_all();
    MainThread::Post([shared, r, success, saveError, ok, fail] {
      if (!shared->alive) return;
      // The server has the records, so a failed rewrite is logged and still reported as success.
      // The old file keeps them until the next save.
      if (!saveError.empty()) Debug::LogWarning("Rewriting the analytics buffer failed: " + saveError);
      if (success) {
        if (ok) ok();
      } else if (fail) {
        // On a transport failure the code is 0 with libcurl's text; on a refused request it is the
        // HTTP status.
        fail(ClientError{static_cast<int>(r.status), r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error});
      }
    });
  });
}

}  // namespace engine::analytics
