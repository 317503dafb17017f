#pragma once
// The local backend's own certificate authority and the server certificates it signs,
// made with OpenSSL. The authority is constrained to this machine's names (127.0.0.0/8
// and "localhost"), so trusting it lets nothing else be impersonated.
#include <filesystem>
#include <string>
#include <vector>

namespace kuvo::backend {

struct KeyPair {
  std::string certificatePem;
  std::string privateKeyPem;
};

// A new self-signed authority (an EC P-256 key), valid for `days`.
KeyPair MakeAuthority(const std::string& commonName, int days);
// A server certificate for the given IP addresses and DNS names, signed by `authority`.
KeyPair MakeServerCertificate(const KeyPair& authority, const std::vector<std::string>& ipAddresses,
                              const std::vector<std::string>& dnsNames, int days);

// The authority kept in `folder` ("ca.pem", "ca-key.pem"): loaded when it is there, made
// and stored on first use. The private key file is readable by its owner only.
KeyPair LoadOrMakeAuthority(const std::filesystem::path& folder);
// Writes a file atomically with owner-only permissions.
void WritePrivateFile(const std::filesystem::path& file, const std::string& text);

}  // namespace kuvo::backend
