#pragma once
// Trusted roots parsed once and shared by every TLS connection that uses them.
//
// Reading and parsing a certificate bundle costs more than the rest of a short HTTPS
// request; a client that hands the same store to every new TLS context pays it once per
// setting, and nothing is written to disk. Verification of the peer stays the library's.
#include <memory>
#include <optional>
#include <string>

namespace engine::net {

class RootStore {
 public:
  // The system's default roots followed by `extraPem` (none: the system's alone). The
  // store made for the same roots last time is given again. Throws std::runtime_error when
  // `extraPem` holds no certificate.
  static std::shared_ptr<const RootStore> For(const std::optional<std::string>& extraPem);

  ~RootStore();
  RootStore(const RootStore&) = delete;
  RootStore& operator=(const RootStore&) = delete;

  // The roots as one PEM text (for clients that take roots as a string).
  const std::string& pem() const { return _pem; }
  // Puts the store into an OpenSSL SSL_CTX (shared, not copied).
  void InstallInto(void* sslContext) const;
  // Makes every TLS connection of a curl easy handle verify against this store (and read
  // no bundle file); the store must outlive the handle's transfers.
  void UseForCurl(void* curlEasy) const;

 private:
  RootStore() = default;
  std::string _pem;
  void* _store = nullptr;  // X509_STORE
};

}  // namespace engine::net
