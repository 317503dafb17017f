/*
 * Writes and reads content bundles laid out as a magic line, one line of JSON index and a raw
 * payload. ReadBundleFile decodes a file chunk by chunk and passes the plain bytes to a
 * BundleReader, whose Finish builds the AssetBundle from the index. The payload is counted on the
 * way but not kept. Decoders report their own failures through the error string, while format and
 * CRC failures stay in the reader until ReadBundleFile copies them out.
 */
#include "platform/content/asset_bundle.h"

#include <lz4frame.h>
#include <zlib.h>

#include <fstream>

#include "platform/engine/engine.h"

namespace engine::content {
namespace {

constexpr std::string_view kMagic = "KUVOBUNDLE1\n";
// The index is small; a longer start is not a bundle (and must not grow without end).
constexpr std::size_t kMaxHead = 16u << 20;

}  // namespace

// The index must stay on one line, since the reader ends it at the first newline after the magic.
// dump() without an indent gives that, as it escapes newlines inside strings. The payload may hold
// any bytes.
std::string AssetBundle::Compose(const std::string& name, const std::vector<std::string>& addresses,
                                 const nlohmann::json& assets, std::string_view payload) {
  nlohmann::json index{{"name", name}, {"addresses", addresses}, {"assets", assets}};
  std::string out(kMagic);
  out += index.dump();
  out += '\n';
  out.append(payload.data(), payload.size());
  return out;
}

AssetBundle::AssetBundle(std::string name, std::set<std::string> addresses, nlohmann::json assets)
    : _name(std::move(name)), _addresses(std::move(addresses)), _assets(std::move(assets)) {}

// Gives a null JSON value when the bundle is unloaded or has no entry for the address. Otherwise
// the reference points into _assets, so it must not be used after Unload.
const nlohmann::json& AssetBundle::AssetData(const std::string& address) const {
  static const nlohmann::json none;
  if (!_loaded || !_assets.is_object()) return none;
  auto it = _assets.find(address);
  return it == _assets.end() ? none : *it;
}

void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
  _loaded = false;
  _addresses.clear();
  _assets = nlohmann::json();
}

// Takes chunks of any size, split anywhere. The CRC runs over the decoded bytes, magic and index
// included, so it does not depend on how the file is compressed. Once an error is set, every later
// call returns false.
bool BundleReader::Feed(const char* data, std::size_t size) {
  if (!_error.empty()) return false;
  if (_checksum) _crc = static_cast<std::uint32_t>(::crc32_z(_crc, reinterpret_cast<const Bytef*>(data), size));
  _size += size;
  if (_headDone) return true;
  // Only the start is kept, up to the end of the index line.
  std::size_t before = _head.size();
  _head.append(data, size);
  if (_head.size() >= kMagic.size() && _head.compare(0, kMagic.size(), kMagic) != 0) {
    _error = "not a content bundle";
    return false;
  }
  // Searches only the new bytes, and never the magic's own newline at index 11. With chunks of 5
  // and then 20 bytes, the second search starts at 12; a third chunk is searched from 25.
  auto nl = _head.find('\n', std::max(before, kMagic.size()));
  if (nl == std::string::npos) {
    if (_head.size() > kMaxHead) {
      _error = "the bundle's index is too long";
      return false;
    }
    return true;
  }
  // Drops the newline and any payload bytes that came in the same chunk.
  _head.resize(nl);
  _headDone = true;
  return ParseHead();
}

bool BundleReader::ParseHead() {
  try {
    _index = nlohmann::json::parse(_head.substr(kMagic.size()));
    if (!_index.is_object() || !_index.contains("addresses") || !_index["addresses"].is_array())
      throw std::invalid_argument("no address list");
  } catch (const std::exception&) {
    _error = "the bundle's index is unreadable";
    return false;
  }
  _head.clear();
  _head.shrink_to_fit();
  return true;
}

// Call once all bytes are fed. An expectedCrc of 0 skips the comparison. The label stands in for a
// missing or non-string name, and addresses that are not strings are skipped.
std::shared_ptr<AssetBundle> BundleReader::Finish(std::uint32_t expectedCrc, const std::string& label) {
  if (_error.empty() && !_headDone) _error = "the bundle is truncated";
  if (!_error.empty()) return nullptr;
  if (_checksum && expectedCrc != 0 && expectedCrc != _crc) {
    _error = "CRC mismatch: expected " + std::to_string(expectedCrc) + ", got " + std::to_string(_crc) +
             " for the bundle '" + label + "'";
    return nullptr;
  }
  std::set<std::string> addresses;
  for (auto& a : _index["addresses"])
    if (a.is_string()) addresses.insert(a.get<std::string>());
  std::string name = _index.contains("name") && _index["name"].is_string() ? _index["name"].get<std::string>() : label;
  nlohmann::json assets = _index.contains("assets") ? _index["assets"] : nlohmann::json::object();
  return std::make_shared<AssetBundle>(std::move(name), std::move(addresses), std::move(assets));
}

namespace {

// Feeds `reader` the inflated bytes of a deflated file; false with `error` when damaged.
bool FeedInflated(std::ifstream& in, BundleReader& reader, std::string& error) {
  std::vector<char> buf(1 << 16), out(1 << 17);
  z_stream z{};
  if (::inflateInit(&z) != Z_OK) {
    error = "cannot inflate";
    return false;
  }
  bool ok = true, ended = false;
  while (ok && !ended && in) {
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    auto n = static_cast<std::size_t>(in.gcount());
    if (n == 0) break;
    z.next_in = reinterpret_cast<Bytef*>(buf.data());
    z.avail_in = static_cast<uInt>(n);
    while (ok && z.avail_in > 0 && !ended) {
      z.next_out = reinterpret_cast<Bytef*>(out.data());
      z.avail_out = static_cast<uInt>(out.size());
      int r = ::inflate(&z, Z_NO_FLUSH);
      if (r != Z_OK && r != Z_STREAM_END) {
        error = "the stored bundle is damaged";
        ok = false;
        break;
      }
      // avail_out is the space left over, so the difference is what this call produced: 131072 -
      // 31072 gives 100000 bytes. If the reader refuses them, error stays empty and ReadBundleFile
      // takes the reader's message.
      ok = reader.Feed(out.data(), out.size() - z.avail_out);
      if (r == Z_STREAM_END) ended = true;
    }
  }
  ::inflateEnd(&z);
  if (ok && !ended) {
    error = "the stored bundle is truncated";
    ok = false;
  }
  return ok;
}

// The same for an LZ4 frame.
bool FeedLz4(std::ifstream& in, BundleReader& reader, std::string& error) {
  LZ4F_dctx* ctx = nullptr;
  if (LZ4F_isError(LZ4F_createDecompressionContext(&ctx, LZ4F_VERSION))) {
    error = "cannot decompress";
    return false;
  }
  std::vector<char> buf(1 << 16), out(1 << 18);
  bool ok = true;
  std::size_t hint = 1;  // 0 once the frame has ended
  while (ok && hint != 0 && in) {
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    auto n = static_cast<std::size_t>(in.gcount());
    if (n == 0) break;
    std::size_t at = 0;
    while (ok && at < n && hint != 0) {
      // Both sizes work in two directions: space and input offered going in, bytes written and
      // consumed coming out. Hence at moves by inSize, which may be less than was offered.
      std::size_t outSize = out.size(), inSize = n - at;
      hint = LZ4F_decompress(ctx, out.data(), &outSize, buf.data() + at, &inSize, nullptr);
      if (LZ4F_isError(hint)) {
        error = "the stored bundle is damaged";
        ok = false;
        break;
      }
      at += inSize;
      ok = reader.Feed(out.data(), outSize);
    }
  }
  // Bytes the context still holds once the input has run out.
  while (ok && hint != 0) {
    // With no input offered, a call that writes nothing can make no more progress, so the loop
    // stops there; a hint still above 0 then means the frame never ended.
    std::size_t outSize = out.size(), inSize = 0;
    hint = LZ4F_decompress(ctx, out.data(), &outSize, nullptr, &inSize, nullptr);
    if (LZ4F_isError(hint)) {
      error = "the stored bundle is damaged";
      ok = false;
      break;
    }
    if (outSize == 0) break;
    ok = reader.Feed(out.data(), outSize);
  }
  LZ4F_freeDecompressionContext(ctx);
  if (ok && hint != 0) {
    error = "the stored bundle is truncated";
    ok = false;
  }
  return ok;
}

}  // namespace

// Returns null with error set on failure. Pass error in empty, because text already there would
// hide the reader's own message.
std::shared_ptr<AssetBundle> ReadBundleFile(const std::filesystem::path& path, BundleEncoding encoding,
                                            std::uint32_t expectedCrc, const std::string& label,
                                            std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.filename().string();
    return nullptr;
  }
  BundleReader reader;
  bool ok = true;
  switch (encoding) {
    case BundleEncoding::None: {
      std::vector<char> buf(1 << 16);
      while (ok && in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        // The last read usually comes up short and fails the stream, yet its bytes still count: a
        // 70000-byte file gives 65536, then 4464.
        auto n = static_cast<std::size_t>(in.gcount());
        if (n == 0) break;
        ok = reader.Feed(buf.data(), n);
      }
      break;
    }
    case BundleEncoding::Deflate: ok = FeedInflated(in, reader, error); break;
    case BundleEncoding::Lz4: ok = FeedLz4(in, reader, error); break;
  }
  if (!ok) {
    if (error.empty()) error = reader.error();
    return nullptr;
  }
  auto bundle = reader.Finish(expectedCrc, label);
  if (!bundle) error = reader.error();
  return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::LoadFromFileAsync(
    const std::filesystem::path& path, std::uint32_t crc) {
  auto req = std::make_shared<AssetBundleCreateRequest>();
  std::weak_ptr<AssetBundleCreateRequest> weak = req;
  // The job holds only a weak pointer, so dropping the request before it runs skips the read. The
  // path is captured by copy because the caller's may be gone by then.
  MainThread::Post([weak, path, crc] {
    auto r = weak.lock();
    if (!r) return;
    r->_bundle = ReadBundleFile(path, BundleEncoding::None, crc, path.filename().string(), r->_error);
    r->Finish(r->_bundle == nullptr);
  });
  return req;
}

}  // namespace engine::content
