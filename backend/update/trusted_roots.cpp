#include "backend/update/trusted_roots.h"

#include <openssl/x509.h>

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "platform/engine/files.h"
#include "platform/net/transport_rules.h"

namespace Zorlek {

namespace {
std::mutex& Lock() {
  static std::mutex m;
  return m;
}
std::filesystem::path& ExtraFile() {
  static std::filesystem::path f;
  return f;
}

std::string SystemBundle() {
  const char* env = std::getenv(X509_get_default_cert_file_env());
  std::filesystem::path file = env && *env ? env : X509_get_default_cert_file();
  return engine::files::TryReadAllText(file).value_or(std::string{});
}
}  // namespace

void TrustedRoots::SetExtraRootsFile(std::filesystem::path file) {
  std::lock_guard lock(Lock());
  ExtraFile() = std::move(file);
}

std::filesystem::path TrustedRoots::extraRootsFile() {
  std::lock_guard lock(Lock());
  return ExtraFile();
}

std::optional<std::string> TrustedRoots::RootsPem() {
  std::filesystem::path extra = extraRootsFile();
  if (extra.empty()) return std::nullopt;
  auto text = engine::files::TryReadAllText(extra);
  if (!text) throw std::runtime_error("cannot read the extra root certificates file " + extra.string());
  if (text->find("-----BEGIN CERTIFICATE-----") == std::string::npos)
    throw std::runtime_error("no certificate in the extra root certificates file " + extra.string());
  std::string pem = SystemBundle();
  if (!pem.empty() && pem.back() != '\n') pem.push_back('\n');
  return pem + *text;
}

std::optional<std::filesystem::path> TrustedRoots::RootsFile() {
  static std::mutex m;
  static std::string madeFrom;
  static std::filesystem::path made;
  static int count = 0;
  auto pem = RootsPem();
  if (!pem) return std::nullopt;
  std::lock_guard lock(m);
  if (*pem != madeFrom || made.empty()) {
    // A new name per content, so that nothing cached under an older name is taken for it.
    auto file = std::filesystem::temp_directory_path() /
                ("kuvo-trusted-roots-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".pem");
    engine::files::WriteAllBytesAtomic(file, *pem);
    std::error_code ec;
    if (!made.empty()) std::filesystem::remove(made, ec);
    made = file;
    madeFrom = *pem;
    static const bool cleanedAtExit = (std::atexit([] {
                                         std::error_code ignored;
                                         std::filesystem::remove(made, ignored);
                                       }),
                                       true);
    (void)cleanedAtExit;
  }
  return made;
}

bool IsLoopbackHost(std::string_view host) { return engine::net::IsLoopbackHost(host); }

}  // namespace Zorlek
