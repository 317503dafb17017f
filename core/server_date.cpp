/*
 * Holds the server's date for this run, with a scrambled file as the fallback. A static
 * initialiser gives the release client a test for whether a date has been taken and the parser to
 * feed. Reading the file fills the date but leaves `_dateAcquired` false, so a later header still
 * replaces it.
 */
#include "core/server_date.h"

#include "backend/update/ota.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/localization/scrambler.h"

namespace ca::zepho {

namespace {

using engine::localization::StringScrambler;

std::filesystem::path DateFile() { return engine::Application::persistentDataPath() / ServerDateFetch::FILENAME; }

// The release client reads headers only until a date has been taken; each engine reset
// (a new run in tests) forgets the date.
const bool kConnected = [] {
  Zorlek::Ota::SetServerDateReceiver({[] { return ServerDateFetch::_dateAcquired; },
                                      [](const std::string& value) { ServerDateFetch::ParseServerDate(value); }});
  engine::Engine::onReset().Add([] {
    ServerDateFetch::_date = kMinDate;
    ServerDateFetch::_dateAcquired = false;
  });
  return true;
}();

}  // namespace

void ServerDateFetch::ParseServerDate(const std::string& date) {
  auto parsed = date_text::ParseHttpDate(date);
  // A header that does not parse leaves the flag unset, so the next reply's header is tried.
  if (!parsed) return;
  _date = *parsed;
  _dateAcquired = true;
  engine::files::WriteAllBytesAtomic(DateFile(), StringScrambler::Encode(date_text::FormatGeneral(_date)));
}

void ServerDateFetch::ReadOldFileIfDefaultDate() {
  (void)kConnected;
  if (_dateAcquired) return;
  // A file that is missing, cannot be decoded or does not parse leaves the date as it was.
  auto text = engine::files::TryReadAllText(DateFile());
  if (!text) return;
  auto plain = StringScrambler::Decode(*text);
  if (!plain) return;
  if (auto parsed = date_text::ParseGeneral(*plain)) _date = *parsed;
}

}  // namespace ca::zepho
