#include "tools/kuvo-backend/certificates.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/files.h"

namespace kuvo::backend {

namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("certificate: " + what); }

KeyPtr NewKey() {
  KeyPtr key(EVP_EC_gen("P-256"));
  if (!key) Fail("cannot make a key");
  return key;
}

std::string ToPem(X509* cert) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  if (!PEM_write_bio_X509(bio.get(), cert)) Fail("cannot write a certificate");
  char* data = nullptr;
  long n = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(n));
}

std::string ToPem(EVP_PKEY* key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  if (!PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)) Fail("cannot write a key");
  char* data = nullptr;
  long n = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(n));
}

CertPtr CertFromPem(const std::string& pem) {
  BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  CertPtr cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
  if (!cert) Fail("cannot read a certificate");
  return cert;
}

KeyPtr KeyFromPem(const std::string& pem) {
  BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  KeyPtr key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
  if (!key) Fail("cannot read a key");
  return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  if (!ext) Fail("cannot make the extension " + value);
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

CertPtr NewCertificate(EVP_PKEY* key, const std::string& commonName, int days) {
  CertPtr cert(X509_new());
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  if (RAND_bytes(serial, sizeof serial) != 1) Fail("no random serial");
  serial[0] &= 0x7F;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(days) * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Kuvo local backend"), -1,
                             -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                             -1, 0);
  return cert;
}

}  // namespace

KeyPair MakeAuthority(const std::string& commonName, int days) {
  KeyPtr key = NewKey();
  CertPtr cert = NewCertificate(key.get(), commonName, days);
  X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
  AddExtension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
  AddExtension(cert.get(), cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  AddExtension(cert.get(), cert.get(), NID_subject_key_identifier, "hash");
  AddExtension(cert.get(), cert.get(), NID_name_constraints,
               "critical,permitted;IP:127.0.0.0/255.0.0.0,permitted;DNS:localhost");
  if (!X509_sign(cert.get(), key.get(), EVP_sha256())) Fail("cannot sign the authority");
  return {ToPem(cert.get()), ToPem(key.get())};
}

KeyPair MakeServerCertificate(const KeyPair& authority, const std::vector<std::string>& ipAddresses,
                              const std::vector<std::string>& dnsNames, int days) {
  CertPtr caCert = CertFromPem(authority.certificatePem);
  KeyPtr caKey = KeyFromPem(authority.privateKeyPem);
  KeyPtr key = NewKey();
  CertPtr cert = NewCertificate(key.get(), dnsNames.empty() ? "localhost" : dnsNames.front(), days);
  X509_set_issuer_name(cert.get(), X509_get_subject_name(caCert.get()));
  std::string names;
  for (const auto& ip : ipAddresses) names += (names.empty() ? "" : ",") + std::string("IP:") + ip;
  for (const auto& dns : dnsNames) names += (names.empty() ? "" : ",") + std::string("DNS:") + dns;
  if (names.empty()) Fail("a server certificate needs a name");
  AddExtension(cert.get(), caCert.get(), NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(cert.get(), caCert.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
  AddExtension(cert.get(), caCert.get(), NID_ext_key_usage, "serverAuth");
  AddExtension(cert.get(), caCert.get(), NID_subject_alt_name, names);
  AddExtension(cert.get(), caCert.get(), NID_authority_key_identifier, "keyid");
  if (!X509_sign(cert.get(), caKey.get(), EVP_sha256())) Fail("cannot sign the server certificate");
  return {ToPem(cert.get()), ToPem(key.get())};
}

void WritePrivateFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::string temp = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());  // mkstemp makes the file owner-only (0600)
  if (fd < 0) Fail("cannot write " + file.string());
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, file, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    Fail("cannot write " + file.string());
  }
}

KeyPair LoadOrMakeAuthority(const std::filesystem::path& folder) {
  auto certFile = folder / "ca.pem";
  auto keyFile = folder / "ca-key.pem";
  auto cert = engine::files::TryReadAllText(certFile);
  auto key = engine::files::TryReadAllText(keyFile);
  if (cert && key) {
    // Both must read back; a damaged pair is replaced rather than half used.
    try {
      CertFromPem(*cert);
      KeyFromPem(*key);
      return {*cert, *key};
    } catch (const std::exception&) {
    }
  }
  KeyPair made = MakeAuthority("Kuvo local backend authority", 3650);
  WritePrivateFile(keyFile, made.privateKeyPem);
  engine::files::WriteAllBytesAtomic(certFile, made.certificatePem);
  return made;
}

}  // namespace kuvo::backend
