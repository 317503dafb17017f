/*
 * Shows the caption that belongs to the controller's current time. Init parses SRT text into two
 * parallel lists, time ranges and texts, where one index names the same cue in both, and
 * subscribes to the controller. Update then looks up the current time by binary search and hands
 * the text to the controller. ParseSRTFile only reads a file into a string, which can be given to
 * Init as content.
 */
#include "framework/media/closed_captioner.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>
#include <re2/re2.h>

#include "framework/media/media_controller.h"
#include "platform/engine/log.h"

namespace ca::zepho::media {

void ClosedCaptioner::Init(MediaController* controller, const std::string& content) {
  ParsedCaptions parsed = ParseSRTCaptions(content);
  _captionTimes = std::move(parsed.times);
  _captions = std::move(parsed.texts);
  // Index -1 voids the remembered cue, so a range from earlier captions cannot answer for the new
  // ones.
  _lastIndex = -1;
  _currentTimeLapse = {0.f, 0.f};
  _controller = controller;
  _listeners.Clear();
  // Waits for OnMediaStarted, whereas the audio and animation handlers act on OnMediaStart.
  _listeners.Add(controller, controller->OnMediaStarted, this, [this] { Play(); });
  _listeners.Add(controller, controller->OnMediaPause, this, [this] { Pause(); });
  _listeners.Add(controller, controller->OnMediaSeek, this, [this] { Pause(); });
  _listeners.Add(controller, controller->OnMediaEnded, this, [this] { EndMedia(); });
  _listeners.Add(controller, controller->OnFrameChanged, this, [this](float t) { MoveTo(t); });
}

namespace {

// Exactly `count` digits at `pos`, as a number; -1 otherwise.
int Digits(const std::string& s, size_t pos, size_t count) {
  // The length check comes before any character is read, so a short string gives -1 instead of an
  // access past its end.
  if (pos + count > s.size()) return -1;
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    value = value * 10 + (s[i] - '0');
  }
  return value;
}

// Caption files come from outside: RE2 matches in linear time and bounded stack, whatever
// a line holds.
const RE2& TimePattern() {
  static const RE2 pattern(ClosedCaptioner::TIME_PATTERN);
  return pattern;
}

const RE2& EmptyPattern() {
  static const RE2 pattern(ClosedCaptioner::EMPTY_PATTERN);
  return pattern;
}

}  // namespace

// Leaves seconds untouched on failure. "01:02:03,500" gives 3600 + 120 + 3 + 0.5 = 3723.5.
bool ClosedCaptioner::TryParseTimeStamp(const std::string& stamp, float& seconds) {
  // hh:mm:ss,fff and nothing around it
  if (stamp.size() != 12 || stamp[2] != ':' || stamp[5] != ':' || stamp[8] != ',') return false;
  int h = Digits(stamp, 0, 2), m = Digits(stamp, 3, 2), s = Digits(stamp, 6, 2), f = Digits(stamp, 9, 3);
  if (h < 0 || m < 0 || s < 0 || f < 0 || h > 23 || m > 59 || s > 59) return false;
  // Summed in double and narrowed once, so rounding to float happens a single time.
  double total = h * 3600.0 + m * 60.0 + s + f / 1000.0;
  seconds = static_cast<float>(total);
  return true;
}

// Alternates between two modes: looking for a time line, where other lines such as cue numbers are
// passed over, and collecting text until a line matches the empty pattern. A good time line adds a
// range at once; its text follows when the cue ends.
ParsedCaptions ClosedCaptioner::ParseSRTCaptions(const std::string& caption) {
  static const std::string kArrow = " --> ";
  ParsedCaptions out;
  bool textMode = false;
  bool dropping = false;  // the cue under way had a malformed time line
  std::string buffer;
  // A cue without text still adds an empty string, and a dropped cue adds nothing, as it added no
  // range either. Both keep the two lists aligned.
  auto endCue = [&] {
    if (!dropping) {
      if (!buffer.empty()) buffer.pop_back();  // its closing line feed
      out.texts.push_back(buffer);
    }
    buffer.clear();
    dropping = false;
  };

  size_t lineNumber = 0;
  size_t start = 0;
  // The bound includes the size, so a last line without a line feed is read; start then becomes
  // size + 1 and ends the loop.
  while (start <= caption.size()) {
    size_t end = caption.find('\n', start);
    if (end == std::string::npos) end = caption.size();
    std::string line = caption.substr(start, end - start);
    start = end + 1;
    ++lineNumber;

    if (!textMode) {
      std::string stamps;
      // The time may stand anywhere in the line, and only the captured part is parsed.
      if (!RE2::PartialMatch(line, TimePattern(), &stamps)) continue;
      size_t arrow = stamps.find(kArrow);
      float from = 0, to = 0;
      if (TryParseTimeStamp(stamps.substr(0, arrow), from) && TryParseTimeStamp(stamps.substr(arrow + kArrow.size()), to)) {
        out.times.emplace_back(from, to);
      } else {
        engine::Debug::LogWarning(
            fmt::format("Closed captions: malformed time line {} \"{}\", its caption is left out", lineNumber, stamps));
        dropping = true;
      }
      // Set for a malformed time line too, so that the text below it is consumed and discarded
      // with its cue.
      textMode = true;
      continue;
    }
    if (RE2::FullMatch(line, EmptyPattern())) {
      endCue();
      textMode = false;
      continue;
    }
    buffer += line;
    buffer += '\n';
  }
  // Closes a cue whose text runs to the end of the content with no empty line after it.
  if (!buffer.empty()) endCue();
  return out;
}

// Throws std::system_error when the file cannot be opened, locked or read; a lock held elsewhere
// fails at once instead of waiting.
std::string ClosedCaptioner::ParseSRTFile(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
  // Stands before the lock attempt, so the descriptor is closed on every way out, including the
  // throws; closing it also releases the lock.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  // Not shared: a file another reader or writer holds is not read half-written.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    throw std::system_error(errno, std::generic_category(), "cannot lock " + path.string());
  std::string content;
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      // A signal interrupted the read before any data came, so it is simply tried again.
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    }
    if (n == 0) break;
    content.append(chunk, static_cast<size_t>(n));
  }
  // A byte-order mark is not text.
  if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
  return content;
}

// Gives the text of the cue covering the time, or an empty string between cues. The search needs
// ranges in ascending order without overlap, and the parser keeps file order without sorting.
std::string ClosedCaptioner::BinarySearchCaptions(float currentTime) {
  auto textAt = [this](std::int32_t i) {
    // The bounds check matters when content ends right after a time line: that last range has no
    // text and shows as empty.
    return i >= 0 && static_cast<size_t>(i) < _captions.size() ? _captions[static_cast<size_t>(i)] : std::string();
  };
  auto covers = [currentTime](const CaptionTime& range) {
    return range.first <= currentTime && currentTime <= range.second;
  };
  // Playback mostly stays within one cue, so the last hit is tried first. Both ends count as
  // covered: with cues 1 to 2 and 2 to 3, time 2 keeps showing the first if it was showing.
  if (_lastIndex != -1 && covers(_currentTimeLapse)) return textAt(_lastIndex);

  const auto count = static_cast<std::int32_t>(_captionTimes.size());
  if (count == 0) return {};
  std::int32_t low = 0, high = count - 1;
  // With ranges 0-1, 2-3 and 4-5 and time 3.5, probe 1 lies too early and probe 2 too late; low 2
  // then exceeds high 1, and the result is empty.
  std::int32_t probe = count / 2;
  for (;;) {
    const CaptionTime& range = _captionTimes[static_cast<size_t>(probe)];
    if (covers(range)) {
      _currentTimeLapse = range;
      _lastIndex = probe;
      return textAt(probe);
    }
    if (range.first > currentTime) {
      if (probe == 0) return {};
      high = probe - 1;
    } else {
      low = probe + 1;
    }
    if (low > high) return {};
    probe = (low + high) / 2;
  }
}

void ClosedCaptioner::Update() {
  if (!_controller) return;
  // While not playing, the stored time is used, so the caption for that moment stays up.
  if (_isPlaying) _currentTime = _controller->CurrentTime();
  _controller->SetCaptions(BinarySearchCaptions(_currentTime));
}

}  // namespace ca::zepho::media
