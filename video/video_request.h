#pragma once
// One request to the video service: an HTTP GET of `url` with the access key in the
// service's header and a time-out, run as a per-frame routine. `success` gets the body when
// the transfer completed with a status that is not an error; every other outcome (no
// connection, an error status, a redirect, a body that could not be read, the time-out)
// calls `failure`, as does an answer longer than MAX_ANSWER_BYTES. `completed`, when given, runs after either.
//
// The key is sent to the address asked for only: redirects are not followed, so it never
// reaches a host the service's answer names. A routine stopped before the answer came
// aborts the request.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/engine/routine.h"
#include "video/url_video_data.h"

namespace ca::zepho {

struct VideoRequest {
  static constexpr int TIMEOUT = 5;  // seconds
  // The longest answer read; a longer one fails the request (with a warning).
  static constexpr std::size_t MAX_ANSWER_BYTES = 4u << 20;

  static engine::Routine Send(std::string url, const UrlVideoData& data,
                              std::function<void(const std::string&)> success, std::function<void()> failure,
                              std::function<void()> completed = {}, int timeoutSeconds = TIMEOUT);
};

}  // namespace ca::zepho
