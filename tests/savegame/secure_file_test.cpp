// The secure envelope against golden files made with the openssl command-line tool
// (fixtures/make_fixtures.sh), and a table of mutations of a good encrypted file.
#include <fstream>
#include <sstream>

#include "savegame/errors.h"
#include "savegame/secure_file.h"
#include "savegame/secure_file_helper.h"
#include "savegame/secure_file_testing.h"
#include "test_support.h"

namespace {

using namespace Tesselin::Bramblet::SaveGame;
using namespace savegame_test;
using Security::SecureFile;

// The golden files are read with this passkey, so changing it means making those fixtures again.
constexpr const char* kPasskey = "pass";

// Each call reads from the start of a new stream, so the same bytes can be read several times with
// different passkeys.
Bytes ReadEnvelope(const Bytes& file, std::string_view passkey) {
  MemoryStream stream(file);
  return SecureFile::ReadSecureFile(passkey, stream);
}

// A successful write closes the stream it was given. ToArray still returns the content afterwards,
// which this helper relies on.
Bytes WriteEnvelope(bool encrypt, std::string_view passkey, const Bytes& payload) {
  MemoryStream stream;
  SecureFile::WriteSecureFile(encrypt, passkey, payload, stream);
  EXPECT_TRUE(stream.IsClosed());
  return stream.ToArray();
}

// Sixteen bytes, the length of an AES block. The key tests also pass them as the salt.
Bytes FixedIv() { return Hex("000102030405060708090a0b0c0d0e0f"); }

TEST(SecureFileKey, MatchesTheRfc6070Pbkdf2Vectors) {
  std::ifstream in(FixturePath("pbkdf2_rfc6070.txt"));
  ASSERT_TRUE(in) << FixturePath("pbkdf2_rfc6070.txt");
  std::string line;
  int vectors = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string password, salt, derived;
    std::int32_t iterations = 0, length = 0;
    fields >> password >> salt >> iterations >> length >> derived;
    SCOPED_TRACE(line);
    // Password and salt are stored as hex, and the view below is built with an explicit length, so
    // a zero byte inside a password does not cut it short.
    const Bytes pass = Hex(password);
    // The file gives the key length in bytes and GetAesKey takes bits: 20 bytes become 160.
    const Bytes key = SecureFile::GetAesKey(std::string_view(reinterpret_cast<const char*>(pass.data()), pass.size()),
                                            Hex(salt), length * 8, iterations);
    EXPECT_EQ(ToHex(key), ToHex(Hex(derived)));
    ++vectors;
  }
  // Without this count a fixture with no data lines would pass, because the loop would compare
  // nothing.
  EXPECT_EQ(vectors, 5);
}

TEST(SecureFileKey, RefusesIterationCountsOutsideOneToTenMillion) {
  // Zero, a negative count and the first value above the cap. The cap matters because the reader
  // takes the count from the file, and a huge one would keep it deriving for a very long time.
  for (std::int32_t iterations : {0, -1, SecureFile::MAX_DERIVATION_ITERATIONS + 1}) {
    SCOPED_TRACE(iterations);
    const auto e = ExpectThrow<ArgumentOutOfRangeException>(
        [&] { SecureFile::GetAesKey(kPasskey, FixedIv(), 256, iterations); });
    EXPECT_EQ(e.ParamName(), "derivationIterations");
    EXPECT_EQ(e.ActualValue(), iterations);
  }
  EXPECT_EQ(SecureFile::MAX_DERIVATION_ITERATIONS, 10'000'000);
  // 100 / 8 = 12, with the last four bits dropped. Derivation accepts such a length; it is the
  // cipher that refuses a key size of 100, as the mutation table shows.
  EXPECT_EQ(SecureFile::GetAesKey(kPasskey, FixedIv(), 100, 1).size(), 12u);  // bits / 8, truncated
}

TEST(SecureFileGolden, ReaderReadsFilesMadeByOpenssl) {
  const Bytes payload = Fixture("payload.bin");
  // The call passes only the passkey, so the layout, iteration count and key size of each file
  // must come from its own header.
  for (const char* name : {"encrypted_v1.bin", "encrypted_v1_aes128_iter1.bin", "encrypted_v1_aes192.bin",
                           "encrypted_v0.bin", "plain_v1.bin"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ToHex(ReadEnvelope(Fixture(name), kPasskey)), ToHex(payload));
  }
  // The reader follows the file's flag: a plain file needs no passkey.
  EXPECT_EQ(ReadEnvelope(Fixture("plain_v1.bin"), ""), payload);
}

TEST(SecureFileGolden, WriterWithAFixedIvReproducesThemByteForByte) {
  const Bytes payload = Fixture("payload.bin");
  {
    // The source replaces the random IVs only while this object lives, hence the inner block. With
    // the IV fixed, the same passkey and payload give the same bytes, so the output can be
    // compared with a stored file.
    Security::ScopedIvSource iv([](std::span<std::uint8_t> out) {
      const Bytes fixed = FixedIv();
      std::copy(fixed.begin(), fixed.end(), out.begin());
    });
    EXPECT_EQ(ToHex(WriteEnvelope(true, kPasskey, payload)), ToHex(Fixture("encrypted_v1.bin")));
  }
  // An unencrypted file contains no IV, so it needs no fixed source to be repeatable.
  EXPECT_EQ(ToHex(WriteEnvelope(false, kPasskey, payload)), ToHex(Fixture("plain_v1.bin")));
  // Once the test source is gone, IVs are random again.
  EXPECT_NE(WriteEnvelope(true, kPasskey, payload), Fixture("encrypted_v1.bin"));
}

TEST(SecureFileWriter, SizesFreshIvsAndSlices) {
  // An empty plain file is just the two-byte layout number, 1, and the two-byte flag, 0.
  EXPECT_EQ(ToHex(WriteEnvelope(false, "", {})), "01 00 00 00");
  // The header takes 2 + 2 + 4 + 4 + 4 + 16 + 4 + 32 = 68 bytes. Padding adds 1 to 16 bytes, so 0
  // and 15 bytes of payload both fill one block, while 16 bytes need a second block that holds
  // padding only.
  EXPECT_EQ(WriteEnvelope(true, kPasskey, {}).size(), 68u + 16u);
  EXPECT_EQ(WriteEnvelope(true, kPasskey, Bytes(15, 7)).size(), 68u + 16u);
  EXPECT_EQ(WriteEnvelope(true, kPasskey, Bytes(16, 7)).size(), 68u + 32u);

  const Bytes payload{'s', 'a', 'v', 'e'};
  const Bytes first = WriteEnvelope(true, kPasskey, payload);
  const Bytes second = WriteEnvelope(true, kPasskey, payload);
  // Every write draws a new IV, so equal payloads give different files, and each still reads back
  // because it carries its IV.
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadEnvelope(first, kPasskey), payload);
  EXPECT_EQ(ReadEnvelope(second, kPasskey), payload);

  MemoryStream slice;
  // Offset 1 and count 2 select "av", which is 61 76 after the four header bytes.
  SecureFile::WriteSecureFile(false, "", payload, 1, 2, slice);
  EXPECT_EQ(ToHex(slice.ToArray()), "01 00 00 00 61 76");
  MemoryStream bad;
  // Offset 3 plus count 2 ends at 5, past the four bytes of the payload.
  ExpectThrow<ArgumentException>([&] { SecureFile::WriteSecureFile(false, "", payload, 3, 2, bad); });
  EXPECT_EQ(ToHex(SecureFile::ComputeHash(payload, 1, 2, Bytes{1})), ToHex(SecureFile::ComputeHash(Bytes{'a', 'v'}, Bytes{1})));
  EXPECT_EQ(SecureFile::ComputeHash_SHA256(payload, 0, 4, Bytes{}), SecureFile::ComputeHash_SHA256(payload, Bytes{}));
}

// The passkey is checked before the first byte is written, so a failed call leaves the stream
// empty and open for the caller. Only a write that went through closes it.
TEST(SecureFileWriter, MissingPasskeyWritesNothingAndLeavesTheStreamOpen) {
  MemoryStream stream;
  const auto e = ExpectThrow<ArgumentException>([&] { SecureFile::WriteSecureFile(true, "", Bytes{1}, stream); },
                                                "Argument cannot be null or empty.");
  EXPECT_EQ(e.ParamName(), "encryptionKey");
  EXPECT_FALSE(stream.IsClosed());
  EXPECT_EQ(stream.Length(), 0);
}

// What reading a mutated file must give. None of the failures may return a payload.
enum class Outcome { Payload, Tampered, Unsupported, Cipher, CipherOrTampered, Derivation, EndOfData, BadLength, NoPasskey };

// One row of the table: an edit made to a copy of the good file, the passkey to read it with and
// the result expected. An empty message means that the text is not checked for a
// SecurityException.
struct Mutation {
  const char* name;
  std::function<void(Bytes&)> mutate;
  Outcome outcome;
  std::string message = {};
  std::string passkey = kPasskey;
};

// Overwrites four bytes in place, lowest byte first, without growing the buffer, so at + 4 must
// not exceed its size.
void PutInt32(Bytes& b, std::size_t at, std::int32_t v) {
  const Bytes le = Int32(v);
  std::copy(le.begin(), le.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Offsets in the golden layout-1 file: flag 2, iterations 4, key bits 8, IV length 12,
// IV 16..31, hash length 32, hash 36..67, ciphertext 68..83.
TEST(SecureFileReader, MutationsOfAGoodEncryptedFile) {
  const Bytes good = Fixture("encrypted_v1.bin");
  // The edits below use fixed offsets, so the test stops here if the fixture has another size: 68
  // header bytes and one 16-byte block.
  ASSERT_EQ(good.size(), 84u);
  // Rows that change the IV length also remove or insert a byte at the end of the IV, so the later
  // fields stay in step and the IV size is the only thing wrong. Setting layout 0 leaves
  // decryption intact and only changes the hash that is computed, so it ends as tampered. A hash
  // length of 31 pushes the last hash byte into the ciphertext, which becomes 17 bytes. Key sizes
  // 0, 100 and 512 fail in the cipher, but -256 is already refused by the derivation.
  const std::vector<Mutation> cases = {
      {"unchanged", [](Bytes&) {}, Outcome::Payload},
      {"flag 2 is read as encrypted", [](Bytes& b) { b[2] = 2; }, Outcome::Payload},
      {"flipped hash bit", [](Bytes& b) { b[40] ^= 0x01; }, Outcome::Tampered, "SecureFile has been tampered with!"},
      {"wrong passkey", [](Bytes&) {}, Outcome::CipherOrTampered, "", "pasS"},
      {"empty passkey", [](Bytes&) {}, Outcome::NoPasskey, "Argument cannot be null or empty.", ""},
      {"layout 2", [](Bytes& b) { b[0] = 2; }, Outcome::Unsupported, "Unsupported SecureFile layout version: 2."},
      {"layout -1", [](Bytes& b) { b[0] = b[1] = 0xFF; }, Outcome::Unsupported, "Unsupported SecureFile layout version: -1."},
      {"layout 0 over a SHA-256 file", [](Bytes& b) { b[0] = 0; }, Outcome::Tampered, "SecureFile has been tampered with!"},
      {"key size 100", [](Bytes& b) { PutInt32(b, 8, 100); }, Outcome::Cipher},
      {"key size 0", [](Bytes& b) { PutInt32(b, 8, 0); }, Outcome::Cipher},
      {"key size 512", [](Bytes& b) { PutInt32(b, 8, 512); }, Outcome::Cipher},
      {"key size -256", [](Bytes& b) { PutInt32(b, 8, -256); }, Outcome::Derivation},
      {"key size 128 (valid, but not this file's)", [](Bytes& b) { PutInt32(b, 8, 128); }, Outcome::CipherOrTampered},
      {"short IV", [](Bytes& b) { PutInt32(b, 12, 15); b.erase(b.begin() + 31); }, Outcome::Cipher},
      {"long IV", [](Bytes& b) { PutInt32(b, 12, 17); b.insert(b.begin() + 32, 0); }, Outcome::Cipher},
      {"changed IV byte", [](Bytes& b) { b[20] ^= 0x80; }, Outcome::CipherOrTampered},
      {"zero iterations", [](Bytes& b) { PutInt32(b, 4, 0); }, Outcome::Derivation},
      {"negative iterations", [](Bytes& b) { PutInt32(b, 4, -5); }, Outcome::Derivation},
      {"iterations above the cap", [](Bytes& b) { PutInt32(b, 4, 10'000'001); }, Outcome::Derivation},
      {"other valid iteration count", [](Bytes& b) { PutInt32(b, 4, 9999); }, Outcome::CipherOrTampered},
      {"IV length 2^31-1", [](Bytes& b) { PutInt32(b, 12, INT32_MAX); }, Outcome::EndOfData},
      {"negative IV length", [](Bytes& b) { PutInt32(b, 12, -1); }, Outcome::BadLength},
      {"hash length 2^31-1", [](Bytes& b) { PutInt32(b, 32, INT32_MAX); }, Outcome::EndOfData},
      {"negative hash length", [](Bytes& b) { PutInt32(b, 32, -32); }, Outcome::BadLength},
      {"hash length 31", [](Bytes& b) { PutInt32(b, 32, 31); }, Outcome::CipherOrTampered},
      {"truncated in the flag", [](Bytes& b) { b.resize(3); }, Outcome::EndOfData},
      {"truncated in the iteration count", [](Bytes& b) { b.resize(6); }, Outcome::EndOfData},
      {"truncated in the IV", [](Bytes& b) { b.resize(20); }, Outcome::EndOfData},
      {"truncated in the hash", [](Bytes& b) { b.resize(50); }, Outcome::EndOfData},
      {"empty file", [](Bytes& b) { b.clear(); }, Outcome::EndOfData},
      {"no ciphertext", [](Bytes& b) { b.resize(68); }, Outcome::Cipher},
      {"ciphertext not a multiple of 16", [](Bytes& b) { b.pop_back(); }, Outcome::Cipher},
      {"extra ciphertext byte", [](Bytes& b) { b.push_back(0); }, Outcome::Cipher},
      {"changed last ciphertext byte", [](Bytes& b) { b.back() ^= 0x55; }, Outcome::CipherOrTampered},
      {"changed first ciphertext byte", [](Bytes& b) { b[68] ^= 0x01; }, Outcome::CipherOrTampered},
  };
  const Bytes payload = Fixture("payload.bin");
  for (const Mutation& m : cases) {
    SCOPED_TRACE(m.name);
    // Each row starts from a fresh copy, so edits do not add up from one row to the next.
    Bytes file = good;
    m.mutate(file);
    MemoryStream stream(file);
    try {
      const Bytes read = SecureFile::ReadSecureFile(m.passkey, stream);
      // A returned payload is right only for the unchanged file and for flag 2; in any other row,
      // returning at all is a failure.
      EXPECT_EQ(m.outcome, Outcome::Payload) << "returned a payload";
      EXPECT_EQ(read, payload);
    } catch (const SecurityException& e) {
      EXPECT_TRUE(m.outcome == Outcome::Tampered || m.outcome == Outcome::Unsupported ||
                  m.outcome == Outcome::CipherOrTampered)
          << e.what();
      if (!m.message.empty()) {
        EXPECT_EQ(e.Message(), m.message);
      }
    } catch (const CryptographicException& e) {
      // A wrong key or damaged ciphertext usually decrypts to bad padding, which is a cipher
      // error. Now and then the padding looks valid by chance, and then the hash comparison
      // rejects the result. Rows marked CipherOrTampered accept both.
      EXPECT_TRUE(m.outcome == Outcome::Cipher || m.outcome == Outcome::CipherOrTampered) << e.what();
    } catch (const ArgumentOutOfRangeException& e) {
      // This handler stands ahead of the one for ArgumentException, so a refused iteration count
      // or key size is not mistaken for a missing passkey.
      EXPECT_EQ(m.outcome, Outcome::Derivation) << e.what();
    } catch (const ArgumentException& e) {
      EXPECT_EQ(m.outcome, Outcome::NoPasskey) << e.what();
      EXPECT_EQ(e.ParamName(), "encryptionKey");
      EXPECT_EQ(e.Message(), m.message);
    } catch (const EndOfStreamException& e) {
      EXPECT_EQ(m.outcome, Outcome::EndOfData) << e.what();
    } catch (const InvalidDataException& e) {
      EXPECT_EQ(m.outcome, Outcome::BadLength) << e.what();
    }
    // The reader closes the stream however it ends, even for an empty passkey, where the writer
    // leaves its stream open.
    EXPECT_TRUE(stream.IsClosed());
  }
}

TEST(SecureFileReader, LayoutZeroUsesSha1AndIsNotReadAsLayoutOne) {
  Bytes v0 = Fixture("encrypted_v0.bin");
  // Layout and flag, three four-byte fields, the IV, the hash length, a SHA-1 hash of 20 bytes and
  // one cipher block. Layout 1 differs only in its 32-byte hash.
  ASSERT_EQ(v0.size(), 4u + 12u + 16u + 4u + 20u + 16u);
  EXPECT_EQ(ReadEnvelope(v0, kPasskey), Fixture("payload.bin"));
  // Only the layout number changes, so the file still decrypts, but a SHA-256 hash is then
  // compared with the stored SHA-1 one and cannot match.
  v0[0] = 1;
  ExpectThrow<SecurityException>([&] { ReadEnvelope(v0, kPasskey); }, "SecureFile has been tampered with!");
}

TEST(SecureFileHelper, CopiesEverythingInBlocks) {
  Bytes data(10000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  MemoryStream source(data);
  MemoryStream sink;
  // 10000 is 2 * 4096 + 1808, so the last block is only partly filled, and the total must count
  // the bytes really read.
  EXPECT_EQ(Security::SecureFileHelper::TransferContent(source, sink, 4096), 10000);
  EXPECT_EQ(sink.ToArray(), data);
  // The source is already at its end here, so the error comes from checking the block size and not
  // from reading.
  ExpectThrow<ArgumentOutOfRangeException>([&] { Security::SecureFileHelper::TransferContent(source, sink, 0); });
}

}  // namespace
