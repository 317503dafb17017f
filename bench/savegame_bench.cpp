// Save-file library throughput: the envelope (write and read) beside OpenSSL's raw AES-CBC
// over the same bytes, so the envelope's overhead (key derivation, hash, copies) shows as a
// ratio; the key derivation alone; and the collection serializers on 100,000 entries.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "savegame/collection_serializers.h"
#include "savegame/memory_stream.h"
#include "savegame/ordered_dictionary.h"
#include "savegame/secure_file.h"

namespace {

using namespace Tesselin::Bramblet::SaveGame;
using Security::SecureFile;
using Bytes = std::vector<std::uint8_t>;

// Shared by the envelope write, the envelope read and the bare key derivation, so the file
// prepared in BM_EnvelopeRead opens with the passkey it was written under.
constexpr const char* kPasskey = "benchmark passkey";

// Deterministic bytes: entry i is i * 31 + 7 cut to eight bits, so the sequence starts 7, 38, 69
// and repeats every 256 entries. Benchmarks given the same size therefore work on identical input.
Bytes Payload(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
  return bytes;
}

// Payloads of 1 KiB, 1 MiB and 16 MiB: at the small size fixed costs such as the key derivation
// weigh most, at the large one the cost per byte does.
void SizeArgs(benchmark::internal::Benchmark* b) { b->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond); }

void BM_EnvelopeWrite(benchmark::State& state) {
  const Bytes payload = Payload(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    MemoryStream out(static_cast<std::int32_t>(payload.size() + 100));
    SecureFile::WriteSecureFile(true, kPasskey, payload, out);
    benchmark::DoNotOptimize(out.Buffer().data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EnvelopeWrite)->Apply(SizeArgs);

void BM_EnvelopeRead(benchmark::State& state) {
  const Bytes payload = Payload(static_cast<std::size_t>(state.range(0)));
  // The file is written once, ahead of the loop, so only reading is timed.
  MemoryStream written;
  SecureFile::WriteSecureFile(true, kPasskey, payload, written);
  const Bytes file = written.ToArray();
  for (auto _ : state) {
    MemoryStream in(file);
    Bytes back = SecureFile::ReadSecureFile(kPasskey, in);
    benchmark::DoNotOptimize(back.data());
  }
  // Counts payload bytes, not the longer file, so the rate compares directly with the write and
  // with the raw cipher.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EnvelopeRead)->Apply(SizeArgs);

// The same cipher with a ready key: no derivation, no hash, no stream.
void RawAes(benchmark::State& state, bool encrypt) {
  // Only the first state.range(0) bytes are encrypted in either direction; the 16 extra for
  // decryption just widen the buffers sized from input.size().
  const Bytes input = Payload(static_cast<std::size_t>(state.range(0)) + (encrypt ? 0 : 16));
  // AES-256-CBC takes a 32-byte key and a 16-byte IV. OpenSSL gets bare pointers without lengths,
  // so these sizes must stay in step with the cipher.
  const Bytes key(32, 0x42);
  const Bytes iv(16, 0x24);
  Bytes cipherText(input.size() + 16);
  if (!encrypt) {
    // Decrypt a real ciphertext so the padding check passes.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, f = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
    EVP_EncryptUpdate(ctx, cipherText.data(), &n, input.data(), static_cast<int>(state.range(0)));
    EVP_EncryptFinal_ex(ctx, cipherText.data() + n, &f);
    // Padding adds a whole block when the length is a multiple of 16, so 1024 bytes become 1040.
    // The buffer is cut to that length because decryption takes in.size() as its input length, and
    // stray bytes after the last block would break the padding check.
    cipherText.resize(static_cast<std::size_t>(n + f));
    EVP_CIPHER_CTX_free(ctx);
  }
  // An update may write up to one block more than it is given. Decrypting 1040 bytes can need
  // 1056, and this buffer then holds 1024 + 16 + 32 = 1072.
  Bytes out(input.size() + 32);
  for (auto _ : state) {
    // The context is made and freed inside the loop, so its set-up counts in the time of each
    // pass.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, f = 0;
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0);
    const Bytes& in = encrypt ? input : cipherText;
    const int length = encrypt ? static_cast<int>(state.range(0)) : static_cast<int>(in.size());
    EVP_CipherUpdate(ctx, out.data(), &n, in.data(), length);
    // When decrypting, this call fails on bad padding. SkipWithError marks the run as failed but
    // does not leave the loop body, so the context is still freed below.
    if (EVP_CipherFinal_ex(ctx, out.data() + n, &f) != 1) state.SkipWithError("cipher failed");
    EVP_CIPHER_CTX_free(ctx);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
void BM_RawAesCbcEncrypt(benchmark::State& state) { RawAes(state, true); }
void BM_RawAesCbcDecrypt(benchmark::State& state) { RawAes(state, false); }
BENCHMARK(BM_RawAesCbcEncrypt)->Apply(SizeArgs);
BENCHMARK(BM_RawAesCbcDecrypt)->Apply(SizeArgs);

// What an encrypted write cannot do without: one SHA-256 pass and one AES-CBC pass over the
// payload, into an output the size of the ciphertext; the envelope's goal is near this.
void BM_RawSha256AndAesCbc(benchmark::State& state) {
  const Bytes input = Payload(static_cast<std::size_t>(state.range(0)));
  const Bytes key(32, 0x42);
  const Bytes iv(16, 0x24);
  for (auto _ : state) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    EVP_DigestInit_ex(md, EVP_sha256(), nullptr);
    EVP_DigestUpdate(md, input.data(), input.size());
    // The digest runs over the payload and then the key, so a 1 KiB payload hashes 1024 + 32 =
    // 1056 bytes.
    EVP_DigestUpdate(md, key.data(), key.size());
    EVP_DigestFinal_ex(md, digest, &digestLength);
    EVP_MD_CTX_free(md);
    Bytes out;
    // Room for the payload and its padding block, so the inserts below never reallocate: 1024
    // bytes end as exactly 1040. The allocation itself is timed, since the vector is new in each
    // pass.
    out.reserve(input.size() + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, f = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
    // Through one small buffer, as a stream writer would take it.
    unsigned char block[64 * 1024 + 16];
    // Steps of 64 KiB with a shorter last one: 1 KiB takes a single step, 16 MiB takes 256. CBC
    // state carries over in the context, so the pieces must go in order.
    for (std::size_t at = 0; at < input.size(); at += 64 * 1024) {
      const int len = static_cast<int>(std::min<std::size_t>(64 * 1024, input.size() - at));
      EVP_EncryptUpdate(ctx, block, &n, input.data() + at, len);
      out.insert(out.end(), block, block + n);
    }
    // The payload sizes are multiples of 16, so what is left to emit here is one full padding
    // block.
    EVP_EncryptFinal_ex(ctx, block, &f);
    out.insert(out.end(), block, block + f);
    EVP_CIPHER_CTX_free(ctx);
    benchmark::DoNotOptimize(out.data());
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawSha256AndAesCbc)->Apply(SizeArgs);

// The fixed cost every encrypted write and read pays.
void BM_KeyDerivation(benchmark::State& state) {
  const Bytes salt(16, 1);
  for (auto _ : state) {
    // Takes key size and iteration count from the library's own constants, so this figure follows
    // any change to them. No byte rate is set, because the cost does not depend on a payload.
    Bytes key = SecureFile::GetAesKey(kPasskey, salt, SecureFile::KEY_SIZE_BITS, SecureFile::NB_DERIVATION_ITERATIONS);
    benchmark::DoNotOptimize(key.data());
  }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

constexpr std::int32_t kEntries = 100'000;

void BM_ListOfValueWrite(benchmark::State& state) {
  std::vector<std::int32_t> list(kEntries);
  for (std::int32_t i = 0; i < kEntries; ++i) list[static_cast<std::size_t>(i)] = i * 3;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    // Four bytes for each of the 100,000 values and four more, 400,004 in all.
    MemoryStream out(kEntries * 4 + 4);
    BinaryWriter w(out);
    Serialization::SerializerListOfValue<std::vector<std::int32_t>, std::int32_t>::Write(w, list);
    // Length is read from the stream, so the byte rate follows the real format. The list never
    // changes, so the last pass stands for all of them.
    bytes = out.Length();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ListOfValueWrite)->Unit(benchmark::kMicrosecond);

void BM_ListOfValueRead(benchmark::State& state) {
  std::vector<std::int32_t> list(kEntries, 7);
  MemoryStream written;
  BinaryWriter w(written);
  Serialization::SerializerListOfValue<std::vector<std::int32_t>, std::int32_t>::Write(w, list);
  const Bytes bytes = written.ToArray();
  for (auto _ : state) {
    MemoryStream in(bytes);
    BinaryReader r(in);
    // Starts empty in each pass, so growing the vector is part of the measured read.
    std::vector<std::int32_t> back;
    Serialization::SerializerListOfValue<std::vector<std::int32_t>, std::int32_t>::Read(r, back);
    benchmark::DoNotOptimize(back.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ListOfValueRead)->Unit(benchmark::kMicrosecond);

// A small saveable object: an id and a name.
class Entry : public Serialization::ISerializable<Entry> {
 public:
  Entry() = default;
  Entry(std::int64_t id, std::string name) : _id(id), _name(std::move(name)) {}
  // Fields must be read in the order WriteBinary puts them, id and then name; changing one side
  // alone would take bytes of the string for the id. The version argument is ignored, as there is
  // a single layout.
  Entry& ReadBinary(BinaryReader& r, std::int32_t) override {
    _id = r.ReadInt64();
    _name = r.ReadString();
    return *this;
  }
  void WriteBinary(BinaryWriter& w) const override {
    w.WriteInt64(_id);
    w.WriteString(_name);
  }
  std::int32_t CurVersion() const override { return 1; }

 private:
  std::int64_t _id = 0;
  std::string _name;
};
// Bound during static initialisation, so Entry is registered by the time a benchmark runs.
const auto& kEntryClass = Serialization::SerializableClasses::Register<Entry>("Kuvo.Bench.Entry, KuvoBench");

using EntryDict = OrderedDictionary<std::int32_t, std::shared_ptr<Entry>>;
using DictSerializer = Serialization::SerializerDictOfValueClass<EntryDict, std::int32_t, Entry>;

// Keys rise from 0 to 99,999 without duplicates, so try_emplace inserts each time. Key 42 holds
// its own Entry with id 42 and name "dino-42".
EntryDict MakeDict() {
  EntryDict dict;
  for (std::int32_t i = 0; i < kEntries; ++i) dict.try_emplace(i, std::make_shared<Entry>(i, "dino-" + std::to_string(i)));
  return dict;
}

void BM_DictOfObjectsWrite(benchmark::State& state) {
  const EntryDict dict = MakeDict();
  std::int64_t bytes = 0;
  for (auto _ : state) {
    // No size is given here, unlike in BM_ListOfValueWrite, so growth of the stream counts in the
    // time.
    MemoryStream out;
    BinaryWriter w(out);
    DictSerializer::Write(w, dict);
    bytes = out.Length();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_DictOfObjectsWrite)->Unit(benchmark::kMillisecond);

void BM_DictOfObjectsRead(benchmark::State& state) {
  const EntryDict dict = MakeDict();
  MemoryStream written;
  BinaryWriter w(written);
  DictSerializer::Write(w, dict);
  const Bytes bytes = written.ToArray();
  for (auto _ : state) {
    MemoryStream in(bytes);
    BinaryReader r(in);
    // Declared inside the loop, so freeing the objects that were read is timed along with creating
    // them.
    EntryDict back;
    DictSerializer::Read(r, back);
    benchmark::DoNotOptimize(back.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_DictOfObjectsRead)->Unit(benchmark::kMillisecond);

}  // namespace
