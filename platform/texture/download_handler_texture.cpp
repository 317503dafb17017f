/*
 * Buffers a picture's bytes under a size limit and, on completion, makes a texture with the
 * dimensions its header declares. No pixels are decoded.
 */
#include "platform/texture/download_handler_texture.h"

namespace engine::content {

bool DownloadHandlerTexture::ReceiveContentLength(std::uint64_t length, std::string& error) {
  if (length <= MAX_BODY_BYTES) return true;
  error = "picture larger than " + std::to_string(MAX_BODY_BYTES) + " bytes";
  return false;
}

bool DownloadHandlerTexture::ReceiveData(const char* data, std::size_t size, std::string& error) {
  // The announced length may be absent or too small, so the bytes that really arrive are counted
  // too, before they are stored. Exactly 8 MiB still passes.
  if (text().size() + size > MAX_BODY_BYTES) {
    error = "picture larger than " + std::to_string(MAX_BODY_BYTES) + " bytes";
    return false;
  }
  return DownloadHandlerBuffer::ReceiveData(data, size, error);
}

bool DownloadHandlerTexture::Complete(std::string& error) {
  auto size = ReadImageSize(text());
  if (!size) {
    error = "not a PNG or JPEG picture";
    return false;
  }
  if (size->width > MAX_DECODED_SIDE || size->height > MAX_DECODED_SIDE) {
    error = "picture of " + std::to_string(size->width) + " x " + std::to_string(size->height) + " pixels is too large";
    return false;
  }
  _texture = std::make_shared<Texture2D>(size->width, size->height);
  // The base version is named because this class's own Abandon would also drop the texture just
  // made.
  DownloadHandlerBuffer::Abandon();  // the encoded bytes are no longer needed
  return true;
}

void DownloadHandlerTexture::Abandon() {
  DownloadHandlerBuffer::Abandon();
  _texture.reset();
}

std::shared_ptr<WebRequest> DownloadHandlerTexture::GetTexture(std::string url) {
  return std::make_shared<WebRequest>(std::move(url), std::make_shared<DownloadHandlerTexture>());
}

}  // namespace engine::content
