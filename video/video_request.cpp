/*
 * Builds one GET, waits for it frame by frame and reports through callbacks: success or failure
 * first, completed after, and then the request is disposed of. Since data is read only ahead of
 * the wait, it need not outlive that point, while the address and callbacks are the routine's own
 * copies.
 */
#include "video/video_request.h"

#include <memory>

#include "platform/content/web_request.h"
#include "platform/engine/log.h"

namespace ca::zepho {
namespace {

using engine::content::WebRequest;
using engine::content::WebRequestResult;

// Aborts the request when the routine goes before its answer.
struct AbortUnlessDone {
  std::shared_ptr<WebRequest> request;
  ~AbortUnlessDone() {
    if (request && !request->isDone()) request->Abort();
  }
};

}  // namespace

engine::Routine VideoRequest::Send(std::string url, const UrlVideoData& data,
                                   std::function<void(const std::string&)> success, std::function<void()> failure,
                                   std::function<void()> completed, int timeoutSeconds) {
  auto request = std::make_shared<WebRequest>(
      url, std::make_shared<engine::content::DownloadHandlerBuffer>(MAX_ANSWER_BYTES));
  request->SetRequestHeader(data._apiHeader, data._key());
  request->SetTimeout(timeoutSeconds);
  request->SetFollowRedirects(false);
  // Lives in the routine's own frame, so destroying the routine during the wait runs its
  // destructor and aborts; after a finished transfer it does nothing.
  AbortUnlessDone guard{request};
  auto operation = request->SendWebRequest();
  auto wait = engine::WaitWhile([operation] { return operation->keepWaiting(); });
  co_await wait;
  auto* body = dynamic_cast<engine::content::DownloadHandlerBuffer*>(request->downloadHandler().get());
  // A download handler of another type gives a null body and counts as a failure.
  if (request->result() == WebRequestResult::Success && body) {
    if (success) success(body->text());
  } else {
    if (request->result() == WebRequestResult::DataProcessingError)
      engine::Debug::LogWarning("The video service's answer was not read: " + request->error());
    if (failure) failure();
  }
  if (completed) completed();
  request->Dispose();
}

}  // namespace ca::zepho
