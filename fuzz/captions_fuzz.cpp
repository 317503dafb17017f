// SubRip captions of a video.
#include "framework/media/closed_captioner.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Debug::SetMinimumPrintedLevel(engine::LogType::Exception), true);
  (void)quiet;
  std::string text(kuvo::fuzz::Text(data, size));
  // Neither parser runs inside Rejected, so an exception that leaves either one, even a
  // std::exception, ends the run as a finding.
  ca::zepho::media::ClosedCaptioner::ParseSRTCaptions(text);
  float seconds = 0;
  ca::zepho::media::ClosedCaptioner::TryParseTimeStamp(text, seconds);
  return 0;
}
