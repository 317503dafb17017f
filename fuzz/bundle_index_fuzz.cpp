// A downloaded bundle: its index and body, fed in pieces as a transfer delivers them.
#include "fuzz/fuzz_target.h"
#include "platform/content/asset_bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte sets the piece size, as the network would.
  std::size_t piece = 1 + data[0] % 64;
  engine::content::BundleReader reader;
  const char* body = reinterpret_cast<const char*>(data + 1);
  bool ok = true;
  for (std::size_t at = 0; ok && at < size - 1; at += piece) ok = reader.Feed(body + at, std::min(piece, size - 1 - at));
  if (ok) kuvo::fuzz::Rejected([&] { reader.Finish(0, "fuzz"); });
  return 0;
}
