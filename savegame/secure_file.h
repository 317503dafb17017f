#pragma once
// The envelope every save file is stored in:
//   int16 layout (0 or 1), int16 flag (0 plain, any other value encrypted), then
//   plain:     the payload to the end of the file;
//   encrypted: int32 PBKDF2 iteration count, int32 key size in bits, int32 IV length, the IV,
//              int32 hash length, the content hash, then the AES-CBC/PKCS#7 ciphertext.
// The key is PBKDF2-HMAC-SHA1(passkey as UTF-8, salt = IV); the content hash is
// SHA-256 (layout 1) or SHA-1 (layout 0) of the plaintext followed by the key, so a wrong
// passkey or a changed byte is detected. The writer always produces layout 1.
//
// Header values are outside input: lengths are checked against the bytes left before
// anything is allocated, and the iteration count must lie in 1..MAX_DERIVATION_ITERATIONS,
// so a crafted file cannot make the reader allocate or derive without bound.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "savegame/binary_reader.h"
#include "savegame/stream.h"

namespace Tesselin::Bramblet::SaveGame::Security {

class SecureFile {
 public:
  static constexpr std::int16_t SECURE_FILE_FORMAT_VERSION_0 = 0;
  static constexpr std::int16_t SECURE_FILE_FORMAT_VERSION_1 = 1;
  static constexpr std::int16_t SECURE_FILE_FORMAT_VERSION_CURRENT = 1;
  static constexpr std::int32_t KEY_SIZE_BITS = 256;
  // Files record the count they were written with, so changing it affects new files only.
  static constexpr std::int32_t NB_DERIVATION_ITERATIONS = 10000;
  // The most a file may ask for: well above any count a writer uses, yet it bounds the
  // time a crafted file can cost to seconds.
  static constexpr std::int32_t MAX_DERIVATION_ITERATIONS = 10'000'000;
  static constexpr std::int32_t IV_SIZE = 16;
  static constexpr std::int32_t TRANSFER_BLOCK_SIZE = 4096;

  // Writes the envelope around the whole content, then closes the stream. With encryption
  // and an empty passkey: ArgumentException for "encryptionKey", and nothing is written.
  static void WriteSecureFile(bool encryptContent, std::string_view encryptionKey,
                              std::span<const std::uint8_t> content, Stream& outputStream);
  // The same around content[offset, offset + count).
  static void WriteSecureFile(bool encryptContent, std::string_view encryptionKey,
                              std::span<const std::uint8_t> content, std::int32_t offset, std::int32_t count,
                              Stream& outputStream);

  // Reads an envelope from the stream's position to its end and returns the payload; closes
  // the stream. A plain file is read whatever the passkey.
  static std::vector<std::uint8_t> ReadSecureFile(std::string_view encryptionKey, Stream& inputStream);
  // The layout readers, after the layout number; they differ only in the content hash.
  static std::vector<std::uint8_t> _ReadSecureFileVersion_0(std::string_view encryptionKey, Stream& inputStream,
                                                            BinaryReader& binaryReader);
  static std::vector<std::uint8_t> _ReadSecureFileVersion_1(std::string_view encryptionKey, Stream& inputStream,
                                                            BinaryReader& binaryReader);

  // generatedKeySize / 8 bytes of PBKDF2-HMAC-SHA1. ArgumentOutOfRangeException for an
  // iteration count outside 1..MAX_DERIVATION_ITERATIONS or a negative key size.
  static std::vector<std::uint8_t> GetAesKey(std::string_view encryptionKey, std::span<const std::uint8_t> salt,
                                             std::int32_t generatedKeySize, std::int32_t derivationIterations);

  // SHA-1 of the content followed by the key.
  static std::vector<std::uint8_t> ComputeHash(std::span<const std::uint8_t> content,
                                               std::span<const std::uint8_t> aesKey);
  static std::vector<std::uint8_t> ComputeHash(std::span<const std::uint8_t> content, std::int32_t offset,
                                               std::int32_t count, std::span<const std::uint8_t> aesKey);
  // SHA-256 of the content followed by the key.
  static std::vector<std::uint8_t> ComputeHash_SHA256(std::span<const std::uint8_t> content,
                                                      std::span<const std::uint8_t> aesKey);
  static std::vector<std::uint8_t> ComputeHash_SHA256(std::span<const std::uint8_t> content, std::int32_t offset,
                                                      std::int32_t count, std::span<const std::uint8_t> aesKey);
};

}  // namespace Tesselin::Bramblet::SaveGame::Security
