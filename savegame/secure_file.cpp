/*
 * Writes and reads the save envelope: a layout version, an encryption flag, then either the plain
 * content or an encrypted body behind its header. That header holds the iteration count, key size,
 * IV and content hash. The key is derived from the password with the IV as salt, and the hash
 * covers the plaintext followed by that key, so a reader must derive, decrypt and then compare.
 * WriteSecureFile and ReadLayout must agree on field order. Both public directions close the
 * stream they were given once work on it has begun, whether it succeeds or fails.
 */
#include "savegame/secure_file.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <string>

#include "savegame/binary_writer.h"
#include "savegame/errors.h"
#include "savegame/memory_stream.h"
#include "savegame/secure_file_helper.h"
#include "savegame/secure_file_testing.h"

namespace Tesselin::Bramblet::SaveGame::Security {

namespace {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// One slot shared by the whole process. While it is empty, IVs come from OpenSSL's random
// generator.
IvSource& TestIvSource() {
  static IvSource source;
  return source;
}

// The newest OpenSSL error text, for messages.
std::string OpenSslError(const char* what) {
  // Takes the earliest queued error and then empties the queue, so that a later failure does not
  // report a leftover entry.
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return what;
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return std::string(what) + ": " + text;
}

// Wipes derived keys when they go out of scope, whatever the path out.
class Cleanser {
 public:
  // Holds a reference, so it must be declared after the buffer it wipes: locals are destroyed in
  // reverse order, and the wipe has to run while the buffer still exists.
  explicit Cleanser(Bytes& bytes) : _bytes(bytes) {}
  ~Cleanser() {
    if (!_bytes.empty()) OPENSSL_cleanse(_bytes.data(), _bytes.size());
  }
  Cleanser(const Cleanser&) = delete;
  Cleanser& operator=(const Cleanser&) = delete;

 private:
  Bytes& _bytes;
};

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

ByteSpan Slice(ByteSpan content, std::int32_t offset, std::int32_t count) {
  if (offset < 0) throw ArgumentOutOfRangeException("offset", offset, "Non-negative number required.");
  if (count < 0) throw ArgumentOutOfRangeException("count", count, "Non-negative number required.");
  // Widened to 64 bits before adding, so two large 32-bit values cannot overflow. With 12 bytes of
  // content, offset 8 and count 4 pass, and count 5 throws.
  if (static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(count) > content.size()) {
    throw ArgumentException("Offset and count exceed the content.", "count");
  }
  return content.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
}

// Offsets and counts are signed 32-bit numbers, so larger content is refused here instead of being
// cut short by the cast.
std::int32_t WholeCount(ByteSpan content) {
  if (content.size() > static_cast<std::size_t>(INT32_MAX)) {
    throw ArgumentOutOfRangeException("content", static_cast<std::int64_t>(content.size()),
                                      "Content is too large for the save format.");
  }
  return static_cast<std::int32_t>(content.size());
}

// Hashes the content and then the key as one run of bytes. The order is part of the format:
// swapping the two updates would make existing encrypted files fail their hash check.
Bytes Digest(const EVP_MD* md, ByteSpan content, ByteSpan key) {
  std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> ctx(EVP_MD_CTX_new());
  Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
  unsigned int length = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), content.data(), content.size()) != 1 ||
      EVP_DigestUpdate(ctx.get(), key.data(), key.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), out.data(), &length) != 1) {
    throw CryptographicException(OpenSslError("Content hash failed"));
  }
  out.resize(length);
  return out;
}

void CheckDerivationArguments(std::int32_t generatedKeySize, std::int32_t derivationIterations) {
  // When reading, the count comes from the file header, so the upper limit also bounds the time a
  // header can make the derivation take. It is tested before the key size and thus decides which
  // error is raised when both are bad.
  if (derivationIterations < 1 || derivationIterations > SecureFile::MAX_DERIVATION_ITERATIONS) {
    throw ArgumentOutOfRangeException(
        "derivationIterations", derivationIterations,
        "Iteration count must be between 1 and " + std::to_string(SecureFile::MAX_DERIVATION_ITERATIONS) + ".");
  }
  if (generatedKeySize < 0) {
    throw ArgumentOutOfRangeException("generatedKeySize", generatedKeySize, "Non-negative number required.");
  }
}

// The AES-CBC cipher for a key size in bits.
const EVP_CIPHER* AesCbc(std::int32_t keySizeBits) {
  switch (keySizeBits) {
    case 128: return EVP_aes_128_cbc();
    case 192: return EVP_aes_192_cbc();
    case 256: return EVP_aes_256_cbc();
    default:
      throw CryptographicException("Specified key size of " + std::to_string(keySizeBits) +
                                   " bits is not valid for AES.");
  }
}

void CheckIv(ByteSpan iv) {
  if (iv.size() != static_cast<std::size_t>(SecureFile::IV_SIZE)) {
    throw CryptographicException("Specified IV of " + std::to_string(iv.size()) +
                                 " bytes does not match the AES block size of 16 bytes.");
  }
}

CipherContext StartCipher(const EVP_CIPHER* cipher, ByteSpan key, ByteSpan iv, bool encrypt) {
  // OpenSSL receives the IV as a bare pointer and reads a full block from it, so the length has to
  // be checked first. The key is passed the same way: callers must pick the cipher and derive the
  // key from the same bit size.
  CheckIv(iv);
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    throw CryptographicException(OpenSslError("Cipher set-up failed"));
  }
  return ctx;
}

// Encrypts `plaintext` straight into `output`, block by block through one small buffer: the
// stream makes room for the whole ciphertext once and no zero-filled copy of it is made.
void EncryptInto(ByteSpan plaintext, ByteSpan key, ByteSpan iv, Stream& output) {
  CipherContext ctx = StartCipher(AesCbc(SecureFile::KEY_SIZE_BITS), key, iv, true);
  constexpr std::size_t kBlock = 64 * 1024;
  // Padding adds 1 to 16 bytes, so the ciphertext is the next larger multiple of 16: 30 bytes
  // become 32, and 32 become 48.
  output.Reserve((plaintext.size() / SecureFile::IV_SIZE + 1) * SecureFile::IV_SIZE);
  // The spare block is needed because an update may also emit bytes held over from the previous
  // one.
  std::uint8_t buffer[kBlock + SecureFile::IV_SIZE];
  for (std::size_t at = 0; at < plaintext.size(); at += kBlock) {
    const std::size_t n = std::min(kBlock, plaintext.size() - at);
    int written = 0;
    if (EVP_EncryptUpdate(ctx.get(), buffer, &written, plaintext.data() + at, static_cast<int>(n)) != 1)
      throw CryptographicException(OpenSslError("Encryption failed"));
    output.Write({buffer, static_cast<std::size_t>(written)});
  }
  // Writes the padded last block. For empty plaintext the loop above does not run, and this block
  // is the whole ciphertext.
  int final = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), buffer, &final) != 1) throw CryptographicException(OpenSslError("Encryption failed"));
  output.Write({buffer, static_cast<std::size_t>(final)});
}

// Decrypts the rest of the stream, read in blocks.
Bytes DecryptRest(Stream& input, const EVP_CIPHER* cipher, ByteSpan key, ByteSpan iv) {
  CipherContext ctx = StartCipher(cipher, key, iv, false);
  Bytes block(static_cast<std::size_t>(SecureFile::TRANSFER_BLOCK_SIZE));
  Bytes out;
  out.reserve(static_cast<std::size_t>(input.Remaining()));
  for (;;) {
    const std::size_t n = input.Read(block);
    if (n == 0) break;
    const std::size_t at = out.size();
    // Makes room for the input plus one block held back earlier, then trims to what was written. A
    // first read of 32 bytes yields 16, since the last block may be padding and is kept for the
    // final step.
    out.resize(at + n + SecureFile::IV_SIZE);
    int written = 0;
    if (EVP_DecryptUpdate(ctx.get(), out.data() + at, &written, block.data(), static_cast<int>(n)) != 1) {
      throw CryptographicException(OpenSslError("Decryption failed"));
    }
    out.resize(at + static_cast<std::size_t>(written));
  }
  const std::size_t at = out.size();
  out.resize(at + SecureFile::IV_SIZE);
  int final = 0;
  // Checks and removes the padding. A wrong password usually shows up here, because the wrong key
  // turns the last block into noise; if the padding happens to fit, the hash comparison in
  // ReadLayout catches it.
  if (EVP_DecryptFinal_ex(ctx.get(), out.data() + at, &final) != 1) {
    ERR_clear_error();
    // Wipes what was decrypted so far, since the exception abandons the buffer.
    OPENSSL_cleanse(out.data(), out.size());
    throw CryptographicException("Padding is invalid or the ciphertext is incomplete.");
  }
  out.resize(at + static_cast<std::size_t>(final));
  return out;
}

// A length-prefixed header field, checked against the bytes left before it is allocated.
Bytes ReadHeaderBytes(BinaryReader& reader, std::int32_t length, const char* field) {
  if (length < 0) {
    throw InvalidDataException(std::string("SecureFile header: negative ") + field + " length " +
                               std::to_string(length) + ".");
  }
  // A length equal to the bytes left is accepted here; for an encrypted file, the missing
  // ciphertext then fails at the padding step.
  if (length > reader.Remaining()) {
    throw EndOfStreamException(std::string("SecureFile header: ") + field + " length " + std::to_string(length) +
                               " is more than the " + std::to_string(reader.Remaining()) + " bytes left.");
  }
  return reader.ReadBytes(length);
}

using HashFunction = Bytes (*)(ByteSpan, ByteSpan);

// Shared by both layouts, which differ just in the hash function. The caller has already consumed
// the version. The header is read through `reader` and the body straight from `input`, so both
// must work on the same stream and `input` must stand right after the header.
Bytes ReadLayout(std::string_view encryptionKey, Stream& input, BinaryReader& reader, HashFunction hash) {
  const std::int16_t flag = reader.ReadInt16();
  // Content stored plain is returned as it is, and the password is not looked at, so it may be
  // empty. Any other flag value takes the encrypted path.
  if (flag == 0) {
    MemoryStream plain(0);
    SecureFileHelper::TransferContent(input, plain, SecureFile::TRANSFER_BLOCK_SIZE);
    return plain.TakeBuffer();
  }
  if (encryptionKey.empty()) throw ArgumentException("Argument cannot be null or empty.", "encryptionKey");

  // From here the fields must be read in the order WriteSecureFile writes them: iterations, key
  // size, IV length, IV, hash length, hash.
  const std::int32_t iterations = reader.ReadInt32();
  const std::int32_t keySizeBits = reader.ReadInt32();
  const Bytes iv = ReadHeaderBytes(reader, reader.ReadInt32(), "IV");
  // The derivation's own checks come first, as if the key were derived here; the derivation
  // itself waits until the header is known to be usable, so a bad header costs no PBKDF2 time.
  CheckDerivationArguments(keySizeBits, iterations);
  const Bytes storedHash = ReadHeaderBytes(reader, reader.ReadInt32(), "hash");
  const EVP_CIPHER* cipher = AesCbc(keySizeBits);
  CheckIv(iv);

  // The key depends on the stored IV, key size and iteration count as well as the password. Taking
  // them from the header keeps files readable after the writer's constants change.
  Bytes key = SecureFile::GetAesKey(encryptionKey, iv, keySizeBits, iterations);
  Cleanser wipeKey(key);
  Bytes plaintext = DecryptRest(input, cipher, key, iv);
  Bytes computed = hash(plaintext, key);
  // The sizes are compared first because CRYPTO_memcmp takes a single length for both buffers. Its
  // running time does not depend on where the bytes differ.
  if (computed.size() != storedHash.size() ||
      CRYPTO_memcmp(computed.data(), storedHash.data(), computed.size()) != 0) {
    OPENSSL_cleanse(plaintext.data(), plaintext.size());
    throw SecurityException("SecureFile has been tampered with!");
  }
  return plaintext;
}

// Adapters with the HashFunction signature; layout 0 uses the first and layout 1 the second.
Bytes Sha1(ByteSpan content, ByteSpan key) { return SecureFile::ComputeHash(content, key); }
Bytes Sha256(ByteSpan content, ByteSpan key) { return SecureFile::ComputeHash_SHA256(content, key); }

}  // namespace

// Saves the current source and installs the new one; the destructor puts the saved one back.
// Nested scopes must therefore end in reverse order, or an outer source would be restored too
// early.
ScopedIvSource::ScopedIvSource(IvSource source) : _previous(std::move(TestIvSource())) {
  TestIvSource() = std::move(source);
}

ScopedIvSource::~ScopedIvSource() { TestIvSource() = std::move(_previous); }

void SecureFile::WriteSecureFile(bool encryptContent, std::string_view encryptionKey, ByteSpan content,
                                 Stream& outputStream) {
  WriteSecureFile(encryptContent, encryptionKey, content, 0, WholeCount(content), outputStream);
}

void SecureFile::WriteSecureFile(bool encryptContent, std::string_view encryptionKey, ByteSpan content,
                                 std::int32_t offset, std::int32_t count, Stream& outputStream) {
  // Argument errors are raised before the try block, so they leave the output stream open and
  // unwritten. Failures after this point close it.
  if (encryptContent && encryptionKey.empty()) {
    throw ArgumentException("Argument cannot be null or empty.", "encryptionKey");
  }
  const ByteSpan slice = Slice(content, offset, count);
  try {
    BinaryWriter writer(outputStream);
    // The current version must name a layout that is read back with SHA-256, the hash used below.
    // Change the version and the hash together.
    writer.WriteInt16(SECURE_FILE_FORMAT_VERSION_CURRENT);
    writer.WriteInt16(encryptContent ? 1 : 0);
    if (!encryptContent) {
      writer.WriteBytes(slice);
    } else {
      Bytes iv(IV_SIZE);
      if (TestIvSource()) {
        // The source must fill the IV in place and keep its size, because IV_SIZE is written as
        // its length.
        TestIvSource()(iv);
      } else if (RAND_bytes(iv.data(), IV_SIZE) != 1) {
        throw CryptographicException(OpenSslError("No random bytes for the IV"));
      }
      Bytes key = GetAesKey(encryptionKey, iv, KEY_SIZE_BITS, NB_DERIVATION_ITERATIONS);
      Cleanser wipeKey(key);
      writer.WriteInt32(NB_DERIVATION_ITERATIONS);
      writer.WriteInt32(KEY_SIZE_BITS);
      writer.WriteInt32(IV_SIZE);
      writer.WriteBytes(iv);
      // Computed before encrypting, because the hash sits in the header ahead of the ciphertext
      // and covers the plaintext.
      const Bytes hash = ComputeHash_SHA256(slice, key);
      writer.WriteInt32(static_cast<std::int32_t>(hash.size()));
      writer.WriteBytes(hash);
      // Writes to the stream directly and not through the writer, so it must stay after the last
      // header field.
      EncryptInto(slice, key, iv, outputStream);
    }
  } catch (...) {
    outputStream.Close();
    throw;
  }
  outputStream.Close();
}

// Reads the version, lets the matching layout reader do the rest, and closes the stream on success
// and on failure. A caller cannot read on from the same stream afterwards.
std::vector<std::uint8_t> SecureFile::ReadSecureFile(std::string_view encryptionKey, Stream& inputStream) {
  try {
    BinaryReader reader(inputStream);
    const std::int16_t layout = reader.ReadInt16();
    Bytes payload;
    switch (layout) {
      case SECURE_FILE_FORMAT_VERSION_0:
        payload = _ReadSecureFileVersion_0(encryptionKey, inputStream, reader);
        break;
      case SECURE_FILE_FORMAT_VERSION_1:
        payload = _ReadSecureFileVersion_1(encryptionKey, inputStream, reader);
        break;
      default:
        throw SecurityException("Unsupported SecureFile layout version: " + std::to_string(layout) + ".");
    }
    inputStream.Close();
    return payload;
  } catch (...) {
    inputStream.Close();
    throw;
  }
}

std::vector<std::uint8_t> SecureFile::_ReadSecureFileVersion_0(std::string_view encryptionKey, Stream& inputStream,
                                                               BinaryReader& binaryReader) {
  return ReadLayout(encryptionKey, inputStream, binaryReader, Sha1);
}

std::vector<std::uint8_t> SecureFile::_ReadSecureFileVersion_1(std::string_view encryptionKey, Stream& inputStream,
                                                               BinaryReader& binaryReader) {
  return ReadLayout(encryptionKey, inputStream, binaryReader, Sha256);
}

// PBKDF2 with HMAC-SHA1, for both layouts; the switch to SHA-256 concerns the content hash alone.
// Another digest here would give different keys and leave existing encrypted files unreadable.
std::vector<std::uint8_t> SecureFile::GetAesKey(std::string_view encryptionKey, ByteSpan salt,
                                                std::int32_t generatedKeySize, std::int32_t derivationIterations) {
  CheckDerivationArguments(generatedKeySize, derivationIterations);
  // Converts bits to whole bytes: 256 gives 32, and 100 gives 12. Sizes that AES does not know
  // pass here and are refused by AesCbc.
  Bytes key(static_cast<std::size_t>(generatedKeySize / 8));
  // Sizes from 0 to 7 bits round down to no bytes, and the result is an empty key, not an error.
  if (key.empty()) return key;
  if (PKCS5_PBKDF2_HMAC(encryptionKey.data(), static_cast<int>(encryptionKey.size()), salt.data(),
                        static_cast<int>(salt.size()), derivationIterations, EVP_sha1(), static_cast<int>(key.size()),
                        key.data()) != 1) {
    throw CryptographicException(OpenSslError("Key derivation failed"));
  }
  return key;
}

std::vector<std::uint8_t> SecureFile::ComputeHash(ByteSpan content, ByteSpan aesKey) {
  return Digest(EVP_sha1(), content, aesKey);
}

std::vector<std::uint8_t> SecureFile::ComputeHash(ByteSpan content, std::int32_t offset, std::int32_t count,
                                                  ByteSpan aesKey) {
  return Digest(EVP_sha1(), Slice(content, offset, count), aesKey);
}

std::vector<std::uint8_t> SecureFile::ComputeHash_SHA256(ByteSpan content, ByteSpan aesKey) {
  return Digest(EVP_sha256(), content, aesKey);
}

// Gives the same hash as passing just that part of the content to the overload above; Slice checks
// the range first.
std::vector<std::uint8_t> SecureFile::ComputeHash_SHA256(ByteSpan content, std::int32_t offset, std::int32_t count,
                                                         ByteSpan aesKey) {
  return Digest(EVP_sha256(), Slice(content, offset, count), aesKey);
}

}  // namespace Tesselin::Bramblet::SaveGame::Security
