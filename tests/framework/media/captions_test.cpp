/*
 * Covers captions from SubRip text to the line shown during playback. The first tests feed text
 * straight to the parser and the stamp reader, the next ones query a captioner by time, and one
 * reads a file under a lock. The last test runs a whole media object frame by frame and compares
 * the caption with the sound's position. Times and texts are held in two lists matched by index,
 * and the captioner remembers the last cue it found, so earlier lookups can affect later ones.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "framework/media/closed_captioner.h"
#include "platform/engine/log.h"
#include "tests/framework/media/media_rig.h"

using namespace ca::zepho::media;
using kuvo::testing::EngineTest;
using kuvo::testing::kQuarter;
using kuvo::testing::MediaRig;

namespace {

class CaptionsTest : public EngineTest {};

// A time line opens a cue, and a blank line, or one of only spaces or a carriage return, closes
// it. Inside an open cue a further time line is plain text. Line breaks between text lines are
// kept and the last one is dropped, but a carriage return before it stays, as in "Hi\r".
TEST_F(CaptionsTest, ParsesSubRipText) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<CaptionTime> times;
    // Can be shorter than times: a time line that ends the input adds a time but no text, so an
    // index valid for times may be past the end here.
    std::vector<std::string> texts;
  };
  const std::string cue = "1\n00:00:01,000 --> 00:00:04,000\nHello\nWorld\n";
  const Case cases[] = {
      {"five lines", cue, {{1.f, 4.f}}, {"Hello\nWorld"}},
      {"no final blank line", "1\n00:00:01,000 --> 00:00:04,000\nHello\nWorld", {{1.f, 4.f}}, {"Hello\nWorld"}},
      {"no text", "1\n00:00:01,000 --> 00:00:04,000\n\n2\n00:00:05,000 --> 00:00:06,000\nNext\n",
       {{1.f, 4.f}, {5.f, 6.f}}, {"", "Next"}},
      {"carriage returns", "1\r\n00:00:01,000 --> 00:00:02,500\r\nHi\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nYo\r\n",
       {{1.f, 2.5f}, {3.f, 4.f}}, {"Hi\r", "Yo\r"}},
      {"final time line without text", cue + "\n2\n00:00:05,000 --> 00:00:06,000", {{1.f, 4.f}, {5.f, 6.f}},
       {"Hello\nWorld"}},
      {"time line found anywhere, text kept verbatim",
       "intro\n- 00:01:02,250 --> 01:00:00,000 -\n7\n00:00:09,000 --> 00:00:10,000\n   \n", {{62.25f, 3600.f}},
       {"7\n00:00:09,000 --> 00:00:10,000"}},
      {"cues kept in file order", "00:00:05,000 --> 00:00:06,000\nB\n\n00:00:01,000 --> 00:00:02,000\nA\n",
       {{5.f, 6.f}, {1.f, 2.f}}, {"B", "A"}},
      {"no time line at all", "just some text\n\nand more\n", {}, {}},
      {"empty", "", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedCaptions parsed = ClosedCaptioner::ParseSRTCaptions(c.input);
    EXPECT_EQ(parsed.times, c.times);
    EXPECT_EQ(parsed.texts, c.texts);
  }
}

TEST_F(CaptionsTest, AMalformedStampCostsOnlyItsOwnCaption) {
  engine::LogCapture log;
  const std::string text =
      "1\n00:00:01,000 --> 00:00:02,000\nFirst\n\n"
      "2\n0:00:03,000 --> 00:00:04,000\nOne-digit hour\nsecond line\n\n"
      "3\n24:00:00,000 --> 24:00:01,000\nHour 24\n\n"
      "4\n00:00:05,000 --> 00:00:06,00\nTwo-digit milliseconds\n\n"
      "5\n00:00:07,000 --> 00:00:08,000\nLast\n";
  ParsedCaptions parsed = ClosedCaptioner::ParseSRTCaptions(text);
  EXPECT_EQ(parsed.times, (std::vector<CaptionTime>{{1.f, 2.f}, {7.f, 8.f}}));
  EXPECT_EQ(parsed.texts, (std::vector<std::string>{"First", "Last"}));
  // One warning per dropped cue, not per bad stamp: both stamps of the third cue are wrong, yet it
  // counts once.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 3u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "line 6"));
}

// A regex engine that recurses per character runs out of stack on one long line.
TEST_F(CaptionsTest, VeryLongLinesParseWithoutExhaustingTheStack) {
  const std::string spaces(300000, ' ');
  const std::string digits(300000, '1');
  // The long digit line has a colon, so it starts out like a stamp but must not open a cue. The
  // long run of spaces after "Hi" closes that cue, which is why "after" is missing from the texts.
  const std::string text = spaces + "\n" + digits + ":" + digits + "\n00:00:01,000 --> 00:00:02,000\nHi\n" + spaces +
                           "\nafter\n";
  ParsedCaptions parsed = ClosedCaptioner::ParseSRTCaptions(text);
  EXPECT_EQ(parsed.times, (std::vector<CaptionTime>{{1.f, 2.f}}));
  EXPECT_EQ(parsed.texts, (std::vector<std::string>{"Hi"}));
}

// Each field has a fixed width and range, and nothing may stand before or after the stamp.
// 01:02:03,040 is 3600 + 120 + 3 + 0.04 = 3723.04 seconds.
TEST_F(CaptionsTest, TimeStampsHaveOneExactForm) {
  struct Case {
    const char* stamp;
    bool valid;
    float seconds;
  };
  const Case cases[] = {
      {"00:00:01,000", true, 1.f},      {"23:59:59,999", true, 86399.999f}, {"01:02:03,040", true, 3723.04f},
      {"0:00:01,000", false, 0},        {"24:00:00,000", false, 0},         {"00:60:00,000", false, 0},
      {"00:00:60,000", false, 0},       {"00:00:01,00", false, 0},          {"00:00:01,0000", false, 0},
      {" 00:00:01,000", false, 0},      {"00:00:01.000", false, 0},         {"", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    float seconds = -1;
    EXPECT_EQ(ClosedCaptioner::TryParseTimeStamp(c.stamp, seconds), c.valid);
    if (c.valid) {
      // Floats near 86400 are 1/128 apart, so 86399.999 cannot be held exactly and a small
      // tolerance is needed.
      EXPECT_FLOAT_EQ(seconds, c.seconds);
    }
  }
}

TEST_F(CaptionsTest, FindsTheCueThatCoversATime) {
  auto* cc = engine::GameObject::Create("cc")->AddComponent<ClosedCaptioner>();
  EXPECT_EQ(cc->BinarySearchCaptions(1.f), "");  // nothing parsed yet
  auto* controller = cc->gameObject()->AddComponent<MediaController>();
  cc->Init(controller,
           "00:00:01,000 --> 00:00:04,000\nA\n\n00:00:05,000 --> 00:00:06,000\nB\n\n"
           "00:00:08,000 --> 00:00:09,000\nC\n\n00:00:10,000 --> 00:00:11,000\nD\n\n"
           "00:00:12,000 --> 00:00:13,000\n");
  struct Case {
    float time;
    const char* text;
  };
  // Both ends of a cue belong to it: 1 and 4 both give "A". Times in a gap, past the last cue or
  // inside the cue without text give an empty string. The last row jumps back from 20 to 2, so
  // lookups need not move forward in time.
  const Case cases[] = {{0.5f, ""}, {1.f, "A"}, {4.f, "A"}, {4.5f, ""},  {5.5f, "B"}, {8.f, "C"},
                        {10.5f, "D"}, {11.5f, ""}, {12.5f, ""}, {20.f, ""}, {2.f, "A"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(cc->BinarySearchCaptions(c.time), c.text);
  }
}

TEST_F(CaptionsTest, OverlappingCuesKeepTheOneFoundLast) {
  auto* cc = engine::GameObject::Create("cc")->AddComponent<ClosedCaptioner>();
  auto* controller = cc->gameObject()->AddComponent<MediaController>();
  cc->Init(controller, "00:00:00,000 --> 00:00:10,000\nLong\n\n00:00:05,000 --> 00:00:06,000\nShort\n");
  // This lookup makes "Long" the remembered cue. The calls below depend on it, so their order is
  // part of the test.
  EXPECT_EQ(cc->BinarySearchCaptions(2.f), "Long");
  EXPECT_EQ(cc->BinarySearchCaptions(5.5f), "Long");  // "Short" covers it too, but "Long" was found last
  EXPECT_EQ(cc->BinarySearchCaptions(11.f), "");
  EXPECT_EQ(cc->BinarySearchCaptions(5.5f), "Long");  // a miss keeps the cue remembered
}

TEST_F(CaptionsTest, ReadsAFileWholeUnderAnExclusiveLock) {
  auto path = dataFolder() / "subs.srt";
  {
    // The inner block closes the stream, so the bytes are on disk before the file is read.
    std::ofstream out(path, std::ios::binary);
    // The byte order mark is a separate literal because a hex escape takes in all hex digits after
    // it, and "\xBF1" would swallow the 1. The mark must not appear in the text read back.
    out << "\xEF\xBB\xBF" << "1\n00:00:01,000 --> 00:00:02,000\nCaf\xC3\xA9\n";
  }
  EXPECT_EQ(ClosedCaptioner::ParseSRTFile(path), "1\n00:00:01,000 --> 00:00:02,000\nCaf\xC3\xA9\n");

  int holder = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  // This call waits if the lock is taken, so it also relies on the read above having let go of its
  // own lock.
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  // flock belongs to the open file, so a second open in the same process conflicts with the first.
  // The reader has to fail at once: waiting would hang the test, since the holder is closed only
  // afterwards.
  EXPECT_THROW(ClosedCaptioner::ParseSRTFile(path), std::system_error);
  ::close(holder);
  EXPECT_NO_THROW(ClosedCaptioner::ParseSRTFile(path));

  EXPECT_THROW(ClosedCaptioner::ParseSRTFile(dataFolder() / "missing.srt"), std::system_error);
}

// The media plays an 8 s sound with captions, one of which has a malformed stamp.
TEST_F(CaptionsTest, CaptionsFollowTheMediaInTimeAndSkipAMalformedCue) {
  engine::LogCapture log;
  MediaRig rig = MediaRig::Make({.video = false, .audio = true, .animation = false, .captions = true});
  const std::string srt =
      "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
      "2\n00:00:03,000 --> 00:00:04,0\nBroken\n\n"
      "3\n00:00:05,000 --> 00:00:06,000\nThree\n";
  // The captions come before the sound in the list, so a parse error that escaped would leave the
  // sound without its setup.
  rig.controller->SetMediaClips(true, {srt, kuvo::testing::AudioOf("story", 8.f)});
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "malformed"));
  ASSERT_TRUE(rig.controller->isPlaying());  // the part after the captions was set up too

  struct Point {
    int frames;  // quarter-second frames from the previous point
    const char* caption;
  };
  // The frames add up to 0.5, 1.25, 3, 3.5, 5.25 and 6.25 seconds. The points at 3 and 3.5 fall
  // where the broken cue would have been shown.
  const Point timeline[] = {{2, ""}, {3, "One"}, {7, ""}, {2, ""}, {7, "Three"}, {4, ""}};
  float expected = 0;
  for (const Point& p : timeline) {
    Step(p.frames, kQuarter);
    expected += 0.25f * static_cast<float>(p.frames);
    SCOPED_TRACE(expected);
    EXPECT_EQ(rig.source->time(), expected);
    EXPECT_EQ(rig.controller->Captions(), p.caption);
  }

  // Paused, the caption follows the time the media is moved to.
  rig.controller->Pause();
  // SetMediaTo takes a share of the length: 5.5 / 8 is 0.6875, exact in binary, so the time can be
  // compared with ==.
  rig.controller->SetMediaTo(5.5f / 8.f);
  Step(1, kQuarter);
  EXPECT_EQ(rig.source->time(), 5.5f);
  EXPECT_EQ(rig.controller->Captions(), "Three");
  rig.controller->SetMediaTo(1.5f / 8.f);
  Step(1, kQuarter);
  EXPECT_EQ(rig.controller->Captions(), "One");
}

}  // namespace
