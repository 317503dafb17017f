#include "platform/net/root_store.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine::net {
namespace {

std::string SystemBundle() {
  const char* env = std::getenv(X509_get_default_cert_file_env());
  std::ifstream in(env && *env ? env : X509_get_default_cert_file(), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Adds every certificate of `pem` to `store`; gives how many.
int AddAll(X509_STORE* store, const std::string& pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  int count = 0;
  while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
    if (X509_STORE_add_cert(store, cert) == 1) ++count;
    X509_free(cert);
  }
  ERR_clear_error();  // the end of the text reads as an error
  BIO_free(bio);
  return count;
}

}  // namespace

std::shared_ptr<const RootStore> RootStore::For(const std::optional<std::string>& extraPem) {
  static std::mutex mutex;
  // The few settings a process uses (the system's roots, with a local backend's or not).
  static std::vector<std::pair<std::optional<std::string>, std::shared_ptr<const RootStore>>> made;
  std::lock_guard lock(mutex);
  for (const auto& [extra, store] : made)
    if (extra == extraPem) return store;
  std::shared_ptr<RootStore> fresh(new RootStore());
  X509_STORE* store = X509_STORE_new();
  fresh->_store = store;
  fresh->_pem = SystemBundle();
  AddAll(store, fresh->_pem);
  if (extraPem) {
    if (AddAll(store, *extraPem) == 0) throw std::runtime_error("no certificate in the extra trusted roots");
    if (!fresh->_pem.empty() && fresh->_pem.back() != '\n') fresh->_pem.push_back('\n');
    fresh->_pem += *extraPem;
  }
  if (made.size() >= 4) made.erase(made.begin());
  made.emplace_back(extraPem, fresh);
  return fresh;
}

RootStore::~RootStore() {
  if (_store) X509_STORE_free(static_cast<X509_STORE*>(_store));
}

void RootStore::InstallInto(void* sslContext) const {
  SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), static_cast<X509_STORE*>(_store));
}

namespace {
CURLcode InstallForCurl(CURL*, void* sslContext, void* store) {
  static_cast<const RootStore*>(store)->InstallInto(sslContext);
  return CURLE_OK;
}
}  // namespace

void RootStore::UseForCurl(void* curlEasy) const {
  CURL* easy = static_cast<CURL*>(curlEasy);
  curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &InstallForCurl);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, const_cast<RootStore*>(this));
  // curl's own cache of certificate stores stays off: it keeps, per multi handle, the store
  // of the first TLS connection for a day and puts it into every later connection's context
  // in place of this one, so roots set later (a new backend's authority) would never count.
  curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
}

}  // namespace engine::net
