#pragma once
// Which certificate authorities the backend client trusts. Verification of the peer is
// always on; the only setting adds roots (for a private backend, such as the local one)
// to the system's, it never removes or bypasses any.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/root_store.h"

namespace Zorlek {

class TrustedRoots {
 public:
  // A PEM file of extra root certificates trusted besides the default ones; empty for none.
  static void SetExtraRootsFile(std::filesystem::path file);
  static std::filesystem::path extraRootsFile();

  // The extra file's certificates, read once per setting; none without a file. Throws
  // std::runtime_error when the file cannot be read or holds no certificate.
  static std::optional<std::string> ExtraRootsPem();
  // The PEM roots to hand to a TLS client: none means "the library's defaults"; with an
  // extra file, the system bundle followed by that file. Throws as ExtraRootsPem.
  static std::optional<std::string> RootsPem();
  // The system's roots and the extra ones parsed once, for every HTTPS connection. Throws
  // as ExtraRootsPem.
  static std::shared_ptr<const engine::net::RootStore> Store();
};

// True for "localhost" and literal loopback addresses (127.0.0.0/8, ::1), with or without
// IPv6 brackets.
bool IsLoopbackHost(std::string_view host);

}  // namespace Zorlek
