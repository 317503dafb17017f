#pragma once
// Receives a picture: the body of the request becomes a texture once it has arrived. The
// body is held to a size limit while it comes, and a picture whose declared size is beyond
// what may be decoded is refused, so a hostile server can spend neither memory nor time.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/content/web_request.h"
#include "platform/texture/texture2d.h"

namespace engine::content {

class DownloadHandlerTexture : public DownloadHandlerBuffer {
 public:
  static constexpr std::uint64_t MAX_BODY_BYTES = 8ull * 1024 * 1024;
  static constexpr int MAX_DECODED_SIDE = 16384;

  bool ReceiveContentLength(std::uint64_t length, std::string& error) override;
  bool ReceiveData(const char* data, std::size_t size, std::string& error) override;
  bool Complete(std::string& error) override;
  void Abandon() override;

  // The picture once the request succeeded; none before or after a failure.
  const std::shared_ptr<Texture2D>& texture() const { return _texture; }

  // A GET of a picture.
  static std::shared_ptr<WebRequest> GetTexture(std::string url);

 private:
  std::shared_ptr<Texture2D> _texture;
};

}  // namespace engine::content
