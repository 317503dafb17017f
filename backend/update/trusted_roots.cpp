/*
 * Holds the path of one extra root certificates file and its text in a single setting guarded by a
 * mutex. The file is read at the first request for its text, and engine::net::RootStore turns that
 * text, or its absence, into a store or PEM roots. A changed path counts from the next call on.
 */
#include "backend/update/trusted_roots.h"

#include <mutex>
#include <stdexcept>

#include "platform/engine/files.h"
#include "platform/net/root_store.h"
#include "platform/net/transport_rules.h"

namespace Zorlek {

namespace {
struct Setting {
  std::mutex mutex;
  std::filesystem::path file;
  std::optional<std::string> text;  // the file's certificates once read
};
Setting& S() {
  static Setting s;
  return s;
}
}  // namespace

void TrustedRoots::SetExtraRootsFile(std::filesystem::path file) {
  std::lock_guard lock(S().mutex);
  S().file = std::move(file);
  // The cached text belongs to the old path; if kept, ExtraRootsPem would go on returning the
  // former certificates.
  S().text.reset();
}

std::filesystem::path TrustedRoots::extraRootsFile() {
  std::lock_guard lock(S().mutex);
  return S().file;
}

std::optional<std::string> TrustedRoots::ExtraRootsPem() {
  std::lock_guard lock(S().mutex);
  if (S().file.empty()) return std::nullopt;
  if (S().text) return S().text;
  auto text = engine::files::TryReadAllText(S().file);
  if (!text) throw std::runtime_error("cannot read the extra root certificates file " + S().file.string());
  if (text->find("-----BEGIN CERTIFICATE-----") == std::string::npos)
    throw std::runtime_error("no certificate in the extra root certificates file " + S().file.string());
  // Cached only after both checks, so a file that failed is read again at the next call.
  S().text = std::move(text);
  return S().text;
}

std::shared_ptr<const engine::net::RootStore> TrustedRoots::Store() { return engine::net::RootStore::For(ExtraRootsPem()); }

std::optional<std::string> TrustedRoots::RootsPem() {
  auto extra = ExtraRootsPem();
  if (!extra) return std::nullopt;
  return engine::net::RootStore::For(extra)->pem();
}

bool IsLoopbackHost(std::string_view host) { return engine::net::IsLoopbackHost(host); }

}  // namespace Zorlek
