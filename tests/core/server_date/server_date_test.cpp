// The server date: taken from the first parsable "date" header, kept in "ServerDate.bin".
#include "core/server_date.h"

#include <gtest/gtest.h>

#include "backend/update/ota.h"
#include "backend/update/trusted_roots.h"
#include "core/date_text.h"
#include "platform/engine/application.h"
#include "platform/engine/files.h"
#include "platform/localization/scrambler.h"
#include "tests/support/engine_fixture.h"
#include "tools/kuvo-backend/backend_server.h"

namespace {

using namespace std::chrono;
using ca::zepho::ServerDateFetch;
using ca::zepho::UtcTime;
using engine::localization::StringScrambler;
namespace date_text = ca::zepho::date_text;

// Builds the expected UTC time to the second; parts left out are zero.
UtcTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  return UtcTime{sys_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(DateText, HttpDates) {
  struct Case {
    const char* text;
    std::optional<UtcTime> when;
  };
  // One fixed form is accepted: two-digit fields, the zone written GMT, and a day name that fits
  // the date. 6 November 1994 was a Sunday, so "Mon" is refused. The case of the letters does not
  // matter, but a leading space does.
  const Case cases[] = {
      {"Fri, 18 Dec 2026 09:41:04 GMT", At(2026, 12, 18, 9, 41, 4)},
      {"Sun, 06 Nov 1994 08:49:37 GMT", At(1994, 11, 6, 8, 49, 37)},
      {"sun, 06 nov 1994 08:49:37 GMT", At(1994, 11, 6, 8, 49, 37)},
      {"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},    // not that date's day
      {"Fri, 18 Dec 2026 09:41:04 +0000", std::nullopt},  // a numeric zone
      {"Fri, 18 Dec 2026 09:41:04 UTC", std::nullopt},
      {"Fri, 8 Dec 2026 09:41:04 GMT", std::nullopt},
      {"Fri, 18 Dec 2026 9:41:04 GMT", std::nullopt},
      {"Thu, 31 Feb 2026 09:41:04 GMT", std::nullopt},
      {"Fri, 18 Dec 2026 24:00:00 GMT", std::nullopt},
      {" Fri, 18 Dec 2026 09:41:04 GMT", std::nullopt},
      {"Friday, 18-Dec-26 09:41:04 GMT", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(date_text::ParseHttpDate(c.text), c.when) << c.text;
}

TEST(DateText, CmsAndGeneralDates) {
  // CMS dates put the day first, so 01/06/2022 is 1 June. Both digits of each field and the full
  // time are required.
  EXPECT_EQ(date_text::ParseCmsDate("01/06/2022 00:00:00"), At(2022, 6, 1));
  EXPECT_EQ(date_text::ParseCmsDate("31/12/2030 23:59:59"), At(2030, 12, 31, 23, 59, 59));
  for (const char* bad :
       {"1/06/2022 00:00:00", "01/13/2022 00:00:00", "01/06/2022", "01/06/2022 00:00", "2022-06-01 00:00:00"})
    EXPECT_EQ(date_text::ParseCmsDate(bad), std::nullopt) << bad;

  // The general form puts the month first: 01/02/2027 is 2 January here, where the CMS form would
  // read 1 February. The two parsers must not be exchanged.
  EXPECT_EQ(date_text::FormatGeneral(At(2026, 12, 18, 9, 41, 4)), "12/18/2026 09:41:04");
  EXPECT_EQ(date_text::FormatGeneral(At(2027, 1, 2, 23, 5, 6)), "01/02/2027 23:05:06");
  EXPECT_EQ(date_text::ParseGeneral("12/18/2026 09:41:04"), At(2026, 12, 18, 9, 41, 4));
  // Reading is more lenient than writing: single digits, missing seconds, a date alone (taken as
  // midnight) and the ISO form are accepted as well.
  EXPECT_EQ(date_text::ParseGeneral("1/2/2027 3:05"), At(2027, 1, 2, 3, 5));
  EXPECT_EQ(date_text::ParseGeneral("2027-01-02T03:05:06Z"), At(2027, 1, 2, 3, 5, 6));
  EXPECT_EQ(date_text::ParseGeneral("1/2/2027"), At(2027, 1, 2));
  // A month of 13, a two-digit year and text after the time are still refused.
  for (const char* bad : {"13/18/2026 09:41:04", "12/18/26", "tomorrow", "", "12/18/2026 09:41:04 x"})
    EXPECT_EQ(date_text::ParseGeneral(bad), std::nullopt) << bad;
}

class ServerDateTest : public kuvo::testing::EngineTest {
 protected:
  // The file lies in the fixture's data folder, where the tests can write, read and remove it
  // directly.
  std::filesystem::path DateFile() const { return dataFolder() / "ServerDate.bin"; }
};

TEST_F(ServerDateTest, AHeaderDateIsKeptAndStoredScrambled) {
  EXPECT_FALSE(ServerDateFetch::dateKnown());
  // One call does three things: it keeps the date, marks it as acquired and writes the file. The
  // stored text is the general form, month first, passed through the scrambler.
  ServerDateFetch::ParseServerDate("Fri, 18 Dec 2026 09:41:04 GMT");
  EXPECT_TRUE(ServerDateFetch::_dateAcquired);
  EXPECT_EQ(ServerDateFetch::_date, At(2026, 12, 18, 9, 41, 4));
  auto stored = engine::files::ReadAllText(DateFile());
  EXPECT_EQ(stored, StringScrambler::Encode("12/18/2026 09:41:04"));
  EXPECT_EQ(StringScrambler::Decode(stored), "12/18/2026 09:41:04");
}

TEST_F(ServerDateTest, OtherFormsChangeNothing) {
  // A refused header must leave no trace, neither in the flag, nor in the date, nor as a file.
  ServerDateFetch::ParseServerDate("Fri, 18 Dec 2026 09:41:04 +0000");
  ServerDateFetch::ParseServerDate("yesterday");
  EXPECT_FALSE(ServerDateFetch::_dateAcquired);
  EXPECT_FALSE(ServerDateFetch::dateKnown());
  EXPECT_FALSE(std::filesystem::exists(DateFile()));
}

TEST_F(ServerDateTest, TheStoredDateServesAStartUpWithoutAnswer) {
  ServerDateFetch::ReadOldFileIfDefaultDate();  // no file: still unknown
  EXPECT_FALSE(ServerDateFetch::dateKnown());

  engine::files::WriteAllBytesAtomic(DateFile(), StringScrambler::Encode("12/18/2026 09:41:04"));
  ServerDateFetch::ReadOldFileIfDefaultDate();
  EXPECT_EQ(ServerDateFetch::_date, At(2026, 12, 18, 9, 41, 4));
  // A date from the file makes the date known but does not count as acquired; that flag stands for
  // a parsed header.
  EXPECT_FALSE(ServerDateFetch::_dateAcquired);

  // Once a header has been parsed the file is not read over it.
  ServerDateFetch::ParseServerDate("Sat, 19 Dec 2026 10:00:00 GMT");
  // A clearly different date is put into the file after the header was parsed. If the file were
  // read again, the result would be 2020 and not 19 December 2026.
  engine::files::WriteAllBytesAtomic(DateFile(), StringScrambler::Encode("01/01/2020 00:00:00"));
  ServerDateFetch::ReadOldFileIfDefaultDate();
  EXPECT_EQ(ServerDateFetch::_date, At(2026, 12, 19, 10));
}

TEST_F(ServerDateTest, AnUnreadableFileLeavesTheDateUnknown) {
  // Three ways to fail: text that does not decode, text that decodes but is no date, and an empty
  // file. None sets a date, so each round starts from the unknown state.
  for (std::string content : {std::string("not scrambled!"), StringScrambler::Encode("not a date"), std::string()}) {
    engine::files::WriteAllBytesAtomic(DateFile(), content);
    ServerDateFetch::ReadOldFileIfDefaultDate();
    EXPECT_FALSE(ServerDateFetch::dateKnown()) << content;
  }
}

// The release client hands the first reply's date to the date keeper, and only that one.
TEST_F(ServerDateTest, TheFirstBackendReplyDatesTheRun) {
  // The environment variable names the source folder; without it the path set at build time is
  // used.
  std::filesystem::path source =
      std::getenv("KUVO_SOURCE_DIR") ? std::getenv("KUVO_SOURCE_DIR") : KUVO_SOURCE_DIR_DEFAULT;
  kuvo::backend::BackendOptions options;
  options.channelsFolder = source / "data" / "backend";
  options.stateFolder = dataFolder() / "backend-state";
  // Port 0 lets the system choose a free port, so the real number can be asked for only after
  // Start().
  options.port = 0;
  options.fixedDate = "Fri, 18 Dec 2026 09:41:04 GMT";
  kuvo::backend::BackendServer server(options);
  server.Start();
  // The authority file and the port must be set before the first request, or the client could not
  // reach and accept this server.
  Zorlek::TrustedRoots::SetExtraRootsFile(server.authorityFile());
  Zorlek::Ota::PORT = std::to_string(server.port());
  auto* ota = Zorlek::Ota::Instance();
  ota->SetHost("127.0.0.1");
  int replies = 0;
  ota->OnReceiveReleaseInfo.Add([&](const Zorlek::ReleaseInfo&) { ++replies; });
  // The reply comes over a real connection, so frames are stepped with short sleeps until enough
  // replies are counted. After 20000 turns the loop gives up, and the ASSERT that follows reports
  // the missing reply.
  auto pump = [&](int want) {
    for (int i = 0; i < 20000 && replies < want; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  ota->GetNextReleaseInfo("kuvo-app-environment", "0");
  pump(1);
  ASSERT_EQ(replies, 1);
  EXPECT_TRUE(ServerDateFetch::_dateAcquired);
  EXPECT_EQ(ServerDateFetch::_date, At(2026, 12, 18, 9, 41, 4));
  EXPECT_EQ(StringScrambler::Decode(engine::files::ReadAllText(DateFile())), "12/18/2026 09:41:04");

  // The server sends the same fixed date each time, so comparing dates would not reveal a second
  // read. With the file removed, a second read would show by writing it again.
  std::filesystem::remove(DateFile());
  ota->GetNextReleaseInfo("kuvo-app-environment", "0");
  pump(2);
  ASSERT_EQ(replies, 2);
  EXPECT_FALSE(std::filesystem::exists(DateFile()));  // the second reply's header is not read
  // The roots file and the port are static settings that outlive the test, so they must not keep
  // pointing at a server that ends with it.
  Zorlek::TrustedRoots::SetExtraRootsFile({});
  Zorlek::Ota::PORT = "700";
}

}  // namespace
