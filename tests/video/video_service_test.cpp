/*
 * Checks how video data gets from received text to the screens: the text clean-up, the choice of
 * key and addresses by environment, the controller's gallery list, and a dinosaur card's own list
 * with its button. The first tests call the parsers directly; later ones fetch from a loopback
 * server that gives fixed answers by path. A fetch spans several frames, so those tests step the
 * engine until a callback, a list or a request count shows the state they need. An absent list and
 * an empty one are told apart, because the first turns a card's button off and the second leaves
 * it on.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/legacy_content.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "platform/content/addressables.h"
#include "platform/device/device.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "screens/cards/dino_window_base.h"
#include "screens/templates/template_kit.h"
#include "tests/video/video_fixture.h"
#include "video/video_controller.h"
#include "video/video_data.h"
#include "video/video_dinosaur.h"
#include "video/video_request.h"

namespace ca::zepho {
namespace {

using engine::device::Device;
using engine::device::NetworkReachability;
using engine::localization::Localization;
using kuvo::testing::VideoService;
using Values = AppEnvironment::Values;

// ---- the text clean-ups and the documents' parts ----

TEST(VideoTextTest, EntitiesBecomeJsonEscapesAndTagsGo) {
  // A quote entity becomes a backslash and a quote, so the text around it still parses as JSON. An
  // entity needs its semicolon: in the fourth row "&quot;" and "&nbsp;" are replaced, while the
  // bare "&nbsp" and "&quot" and the lone "&" stay. Other entities such as "&amp;" are left as
  // they are.
  struct Case {
    std::string raw, cleaned;
  } cases[] = {
      {R"({"d":"say &quot;hi&quot;"})", R"({"d":"say \"hi\""})"},
      {"a&nbsp;b&nbsp;&nbsp;c", "a b  c"},
      {"&amp; &lt;b&gt; stay", "&amp; &lt;b&gt; stay"},
      {"&&quot;&nbsp&nbsp;&quot", "&\\\"&nbsp &quot"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RemoveHTMLSymbol(c.raw), c.cleaned) << c.raw;
  // The entity inside a string reads back as a quote of that string.
  auto doc = nlohmann::json::parse(RemoveHTMLSymbol(cases[0].raw));
  EXPECT_EQ(doc["d"], "say \"hi\"");

  // A match runs from a "<" to the nearest ">". In "a < b <b>c</b>" the first match is "< b <b>",
  // which takes the "b" with it; "</b>" goes next and "a c" is left.
  struct Tags {
    std::string in, out;
  } tags[] = {
      {"<i>a<br>b<br/>c</i>", "abc"},
      {"a < b <b>c</b>", "a c"},                   // the shortest match from the first "<"
      {"x <not\nclosed> y", "x <not\nclosed> y"},  // no tag across a line break
      {"plain", "plain"},
      {"<p>", ""},
  };
  for (const auto& t : tags) EXPECT_EQ(StripTags(t.in), t.out) << t.in;
  VideoData v;
  v.SetDescriptionURL("<i>a<br>b<br>c</i>");
  EXPECT_EQ(v.DescriptionURL(), "abc");
  EXPECT_EQ(v._descriptionUrl, "<i>a<br>b<br>c</i>") << "the description is stored as received";
}

TEST(VideoTextTest, SpecialCardIdsComeFromTheFourthPartOfTheNameKey) {
  // Parts are split at underscores and an empty part counts, so "a__c_55_x" has "55" as its
  // fourth; parts after that are ignored. One "0" goes in front unless the part has three
  // characters: "7" gives "07", "42" gives "042", "123" stays and "1234" gives "01234". A key with
  // fewer than four parts gives an empty id.
  struct Case {
    std::string key, id;
  } cases[] = {
      {"Legacy_Card_Special_42", "042"},
      {"a_b_c_123", "123"},
      {"a_b_c_7", "07"},
      {"a_b_c_1234", "01234"},
      {"a__c_55_x", "055"},
      {"a_b_c", ""},
      {"", ""},
  };
  engine::LogCapture log;
  for (const auto& c : cases) EXPECT_EQ(VideoDinosaur::ConvertNameToDinoId(c.key), c.id) << c.key;
}

TEST(VideoTextTest, ADinosaurDocumentGivesOneVideoPerItem) {
  // Elements are told apart by their title member, not by their key: the thumbnail is "c" in the
  // first item and "z" in the second. The document has one title, which both videos get. The first
  // item repeats "video" and also has a "duration", a title with no check below.
  const std::string body = R"({"title":"Rex &quot;T&quot; videos","items":[
    {"video_content":{"elements":{
      "a":{"title":"video","value":"http://h/v/1.mp4",":type":"string"},
      "b":{"title":"description","value":"<i>one</i> &quot;q&quot;",":type":"string"},
      "c":{"title":"thumbnailImage","value":"http://h/t/1.png",":type":"string"},
      "d":{"title":"video","value":"http://h/v/1b.mp4",":type":"string"},
      "e":{"title":"duration","value":12,":type":"number"}}}},
    {"video_content":{"elements":{
      "z":{"title":"thumbnailImage","value":"http://h/t/2.png",":type":"string"},
      "a":{"title":"video","value":"http://h/v/2.mp4",":type":"string"},
      "m":{"title":"description","value":7,":type":"number"}}}}]})";
  auto list = VideoDinosaur::ParserDinoVideo(body);
  // The checks below read through the optional and its entries, so the test ends here if there is
  // no list.
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 2u);
  const VideoData& first = (*list)[0];
  EXPECT_EQ(first.VideoTitle, "Rex \"T\" videos");
  EXPECT_EQ(first.VideoURL, "http://h/v/1b.mp4") << "a later element of the same title wins, in document order";
  EXPECT_EQ(first._descriptionUrl, "<i>one</i> \"q\"");
  EXPECT_EQ(first.DescriptionURL(), "one \"q\"");
  EXPECT_EQ(first.ThumbnailURL, "http://h/t/1.png");
  const VideoData& second = (*list)[1];
  EXPECT_EQ(second.VideoTitle, "Rex \"T\" videos");
  EXPECT_EQ(second.VideoURL, "http://h/v/2.mp4");
  EXPECT_EQ(second.ThumbnailURL, "http://h/t/2.png");
  EXPECT_EQ(second._descriptionUrl, "7") << "a value that is not text gives its JSON form";

  // A count of 0 is a list without entries, nullopt no list at all. An item without elements still
  // gives an entry, so the size follows the number of items.
  struct Case {
    std::string body;
    std::optional<size_t> count;
  } cases[] = {
      {R"({"title":"t","items":[]})", 0u},  // an empty list, not none: the button is enabled
      {"", std::nullopt},
      {"{}", std::nullopt},
      {"  {} ", std::nullopt},
      {"&quot;&quot;", std::nullopt},  // 4 characters once cleaned
      {"not json at all", std::nullopt},
      {R"(["a","b"])", std::nullopt},
      {R"({"title":"t"})", std::nullopt},
      {R"({"title":"t","items":[{"video_content":{}}]})", 1u},
  };
  engine::LogCapture log;
  for (const auto& c : cases) {
    auto parsed = VideoDinosaur::ParserDinoVideo(c.body);
    ASSERT_EQ(parsed.has_value(), c.count.has_value()) << c.body;
    // Both sides agree on having a value by now, so the expected count can be read when there is a
    // list.
    if (parsed) {
      EXPECT_EQ(parsed->size(), *c.count) << c.body;
    }
  }
}

// ---- the environment's addresses ----

class VideoEnvironmentTest : public kuvo::testing::VideoTest {};

TEST_F(VideoEnvironmentTest, TheRunningEnvironmentPicksItsRecord) {
  data->_development = {Values::Development, "kd", "https://d/dev/", "https://g/dev/"};
  data->_staging = {Values::Staging, "ks", "https://d/stg/", "https://g/stg/"};
  data->_production = {Values::Production, "kp", "https://d/prd/", "https://g/prd/"};
  // The last value matches none of the three records. The getters then give empty strings and do
  // not fall back to another environment's key or addresses.
  struct Case {
    Values environment;
    std::string key, dinoCard, gallery;
  } cases[] = {
      {Values::Development, "kd", "https://d/dev/", "https://g/dev/"},
      {Values::Staging, "ks", "https://d/stg/", "https://g/stg/"},
      {Values::Production, "kp", "https://d/prd/", "https://g/prd/"},
      {static_cast<Values>(7), "", "", ""},
  };
  engine::LogCapture log;
  for (const auto& c : cases) {
    // The data object stays the same through the loop, so the getters have to follow the running
    // environment and not keep what they found first.
    SetEnvironment(c.environment);
    EXPECT_EQ(data->_key(), c.key);
    EXPECT_EQ(data->_dinocard(), c.dinoCard);
    EXPECT_EQ(data->_gallery(), c.gallery);
  }
}

TEST_F(VideoEnvironmentTest, KeysAndAddressesAreSettingsNotContent) {
  ::setenv("KUVO_VIDEO_STAGING_API_KEY", "from-the-environment", 1);
  ::setenv("KUVO_VIDEO_STAGING_GALLERY_URL", "https://gallery.example/", 1);
  // The variables are read while the object is constructed. They are unset again before the
  // checks, so the values must have been stored by then and other tests do not see them.
  UrlVideoData fresh;
  ::unsetenv("KUVO_VIDEO_STAGING_API_KEY");
  ::unsetenv("KUVO_VIDEO_STAGING_GALLERY_URL");
  EXPECT_EQ(fresh._staging._key, "from-the-environment");
  EXPECT_EQ(fresh._staging._gallery, "https://gallery.example/");
  EXPECT_EQ(fresh._production._key, "") << "no key is built in";
  EXPECT_EQ(fresh._apiHeader, "api_key");
  EXPECT_EQ(fresh._dinoInfix, "/dinosaur/");
  EXPECT_EQ(fresh._dinoSuffix, ".model.json");
  EXPECT_EQ(fresh._gallerySuffix, "/gallery/");

  engine::LogCapture log;
  // A document may change the header's name, but its environment records are not taken over. The
  // log names the refused member without repeating the key inside it.
  fresh.FromJson({{"_apiHeader", "x-key"}, {"_production", {{"_key", "in-a-document"}}}});
  EXPECT_EQ(fresh._apiHeader, "x-key");
  EXPECT_EQ(fresh._production._key, "") << "a document cannot carry a key";
  EXPECT_TRUE(log.Contains("_production"));
  EXPECT_FALSE(log.Contains("in-a-document"));
}

// ---- the gallery ----

const char* kGallery = R"({"results":[
  {"title":"T0","imageURL":"http://h/0.png","videoURL":"http://h/0.mp4","description":"<i>a<br>b<br>c</i>",
   "publish_date":"03/15/2024","featured_video":"yes"},
  {"title":"T1 &quot;one&quot;","videoURL":"http://h/1.mp4"},
  {"title":"T2","imageURL":"http://h/2.png","videoURL":"http://h/2.mp4","publish_date":"01/01/2024"}]})";

class GalleryTest : public kuvo::testing::VideoTest {
 protected:
  VideoController* MakeController() {
    auto* o = engine::GameObject::Create("VideoController");
    auto* c = o->AddComponent<VideoController>();
    // The data is set after AddComponent but before the test steps a frame, and the fetch at start
    // already uses its key and address.
    c->_data = data;
    return c;
  }
};

TEST_F(GalleryTest, TheGalleryIsFetchedWithTheKeyAtStart) {
  service->Set("/g/en/gallery/", {200, kGallery});
  VideoController* c = MakeController();
  EXPECT_EQ(VideoController::Instance(), c);
  EXPECT_FALSE(c->_galleryVideoList.has_value()) << "none until the first answer";
  ASSERT_TRUE(StepNet([c] { return c->_galleryVideoList.has_value(); }));
  ASSERT_EQ(c->_galleryVideoList->size(), 3u);
  const auto& v = *c->_galleryVideoList;
  EXPECT_EQ(v[0].VideoTitle, "T0");
  EXPECT_EQ(v[0].ThumbnailURL, "http://h/0.png");
  EXPECT_EQ(v[0].VideoURL, "http://h/0.mp4");
  EXPECT_EQ(v[0].DescriptionURL(), "abc");
  EXPECT_EQ(v[0].PublishedDate, "03/15/2024");
  EXPECT_EQ(v[0].Featured, "yes");
  // The quote entities are turned into escapes before the JSON is parsed, so they come out as
  // plain quotes in the title.
  EXPECT_EQ(v[1].VideoTitle, "T1 \"one\"");
  EXPECT_EQ(v[1].ThumbnailURL, "") << "a missing member reads as unset";
  // Read from the server's side, so path and key are what was really sent. One entry also shows
  // that the start fetches once.
  auto seen = service->Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/g/en/gallery/");
  EXPECT_EQ(seen[0].apiKey, kKey);
}

TEST_F(GalleryTest, EveryAnswerReplacesTheList) {
  // A 200 answer that can't be read as a gallery gives an empty list, while an error status or an
  // oversized answer leaves none. The last body is over the limit because its padding alone has
  // MAX_ANSWER_BYTES characters and the JSON around it adds more.
  struct Case {
    const char* name;
    VideoService::Answer answer;
    std::optional<size_t> count;
  } cases[] = {
      {"a gallery", {200, kGallery}, 3u},
      {"no results", {200, R"({"items":[]})"}, 0u},
      {"not JSON", {200, "<html>oops</html>"}, 0u},
      {"not an object", {200, "[1,2]"}, 0u},
      {"results not a list", {200, R"({"results":7})"}, 0u},
      {"server error", {500, "{}"}, std::nullopt},
      {"not found", {404, ""}, std::nullopt},
      {"larger than an answer may be",
       {200, R"({"results":[],"pad":")" + std::string(VideoRequest::MAX_ANSWER_BYTES, 'x') + "\"}"}, std::nullopt},
  };
  service->Set("/g/en/gallery/", {200, kGallery});
  VideoController* c = MakeController();
  // The fetch made at start is finished first, so its answer can't land in one of the cases.
  ASSERT_TRUE(SettleNet());
  engine::LogCapture log;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    service->Set("/g/en/gallery/", k.answer);
    // No case expects five entries, so a list left untouched by the answer would show.
    c->_galleryVideoList = std::vector<VideoData>(5);
    int called = 0;
    c->RefreshGalleryVideoList([&called] { ++called; });
    ASSERT_TRUE(StepNet([&called] { return called > 0; }));
    // The callback comes once, after a failure as after a success, so a caller can wait for it
    // without knowing the outcome.
    EXPECT_EQ(called, 1);
    ASSERT_EQ(c->_galleryVideoList.has_value(), k.count.has_value());
    if (k.count) {
      EXPECT_EQ(c->_galleryVideoList->size(), *k.count);
    }
  }
}

TEST_F(GalleryTest, AWrongKeyOrARedirectFails) {
  service->Set("/g/en/gallery/", {200, kGallery});
  service->Set("/elsewhere/", {200, kGallery});
  // Changed before the controller exists, so the fetch at start is refused too and can't fill the
  // list.
  data->_production._key = "wrong";
  VideoController* c = MakeController();
  // Counts the refreshes made here. The fetch at start has no part in it, as it was not given this
  // callback.
  int called = 0;
  c->RefreshGalleryVideoList([&called] { ++called; });
  ASSERT_TRUE(StepNet([&] { return called == 1; }));
  EXPECT_FALSE(c->_galleryVideoList.has_value());

  // A redirect is not followed: the key would go wherever the answer says.
  data->_production._key = kKey;
  // The server sends a 302 whatever the key. Its target holds a full gallery, so following it
  // would fill the list.
  service->Set("/g/en/gallery/", {302, "", service->Url("elsewhere/")});
  c->RefreshGalleryVideoList([&called] { ++called; });
  ASSERT_TRUE(StepNet([&] { return called == 2; }));
  EXPECT_FALSE(c->_galleryVideoList.has_value());
  // An absent list alone could have another cause, so the server's record must also show that the
  // target was not asked for.
  for (const auto& seen : service->Requests()) EXPECT_NE(seen.path, "/elsewhere/");
}

TEST_F(GalleryTest, ALanguageChangeFetchesTheGalleryAgainAndTheNewestAnswerWins) {
  service->Set("/g/en/gallery/", {200, kGallery});
  service->Set("/g/fr/gallery/", {200, R"({"results":[{"title":"Fr"}]})"});
  VideoController* c = MakeController();
  ASSERT_TRUE(SettleNet());
  ASSERT_EQ(c->_galleryVideoList->size(), 3u);

  Localization::SetCurrentLanguage("French");
  ASSERT_TRUE(SettleNet());
  ASSERT_EQ(c->_galleryVideoList->size(), 1u);
  EXPECT_EQ((*c->_galleryVideoList)[0].VideoTitle, "Fr");
  Localization::LocalizeAll();  // no change of language: no new request
  Step();
  // The two are the English fetch at start and the French one after the change.
  EXPECT_EQ(service->Requests().size(), 2u);

  // The English answer is slow; French is chosen meanwhile and answers first. The late
  // English answer must not bring the old language back.
  service->Set("/g/en/gallery/", {200, kGallery, "", 2000});
  Localization::SetCurrentLanguage("English");
  // Lets the English request set out before French is chosen, so that two requests are under way
  // together.
  Step(2);
  Localization::SetCurrentLanguage("French");
  // Two requests came before, then the slow English one and the second French one. Releasing the
  // delay before both have reached the server could miss the overlap this test is about.
  ASSERT_TRUE(StepNet([this] { return service->Requests().size() == 4u; }));
  service->ReleaseDelays();
  // Waits until no request is active, so a late English answer has had its chance to replace the
  // list.
  ASSERT_TRUE(SettleNet());
  ASSERT_EQ(c->_galleryVideoList->size(), 1u);
  EXPECT_EQ((*c->_galleryVideoList)[0].VideoTitle, "Fr");
}

TEST_F(GalleryTest, TheSampleGalleryReads) {
  // The root comes from KUVO_SOURCE_DIR if it is set and not empty. Otherwise it is found from
  // this source's own path by going up three times: to tests/video, to tests, then to the root.
  const char* source = std::getenv("KUVO_SOURCE_DIR");
  std::filesystem::path root = source && *source
                                   ? std::filesystem::path(source)
                                   : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  std::string sample = engine::files::ReadAllText(root / "data/video/en/gallery/index.json");
  auto* o = engine::GameObject::Create("Sample");
  // The object is made inactive before the component is added, so the controller does not start a
  // fetch. The sample text goes straight to the response handler instead.
  o->SetActive(false);
  auto* c = o->AddComponent<VideoController>();
  c->OnGalleryResponseReceived(sample);
  ASSERT_EQ(c->_galleryVideoList->size(), 3u);
  EXPECT_EQ((*c->_galleryVideoList)[1].VideoTitle, "Paddock night \"flare\"");
  EXPECT_EQ((*c->_galleryVideoList)[1].DescriptionURL(), "How the paddock lights up after dark.");
}

TEST_F(GalleryTest, OneControllerPerRun) {
  service->Set("/g/en/gallery/", {200, kGallery});
  VideoController* first = MakeController();
  // The second object still exists when MakeController returns and is gone after the next step.
  // The Ref can be tested then, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> second(MakeController()->gameObject());
  Step();
  EXPECT_FALSE(second) << "a second controller removes its object";
  EXPECT_EQ(VideoController::Instance(), first);
  ASSERT_TRUE(SettleNet());
  // A single request shows that the second controller was removed without fetching anything.
  EXPECT_EQ(service->Requests().size(), 1u);
}

TEST_F(GalleryTest, ARequestThatTakesTooLongFails) {
  // The answer is held back for 5000 ms, longer than the controller waits with its limit at 1, so
  // the limit ends the request.
  service->Set("/g/en/gallery/", {200, kGallery, "", 5000});
  VideoController* c = MakeController();
  c->_timeout = 1;
  int called = 0;
  c->RefreshGalleryVideoList([&called] { ++called; });
  // More frames than the usual 900 are allowed, to leave room for the limit to pass.
  ASSERT_TRUE(StepNet([&] { return called == 1; }, 3000));
  EXPECT_FALSE(c->_galleryVideoList.has_value());
  service->ReleaseDelays();
}

// ---- a dinosaur's videos ----

class Card : public ui::DinoWindowBase {
 public:
  // Calls are kept in order, so a test sees how often the button was set as well as its value. An
  // empty list means it was not touched.
  void SetVideoButton(bool active) override { calls.push_back(active); }
  std::vector<bool> calls;
};

// Takes the player window's place and keeps the parameter it was opened with. The member is static
// because a template makes the window and the test holds no pointer to it. It outlives a test, so
// SetUp resets it.
class PlayerStandIn : public ui::Window {
 public:
  void Init(const std::any& parameter) override {
    // The pointer form of any_cast gives null for another type, so a wrong parameter leaves
    // received empty and the waiting test fails.
    if (auto* p = std::any_cast<VideoPlayer>(&parameter)) received = *p;
  }
  static inline std::optional<VideoPlayer> received;
};

class DinoVideosTest : public kuvo::testing::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    PlayerStandIn::received.reset();
    dino = engine::ScriptableObject::CreateInstance<DinosaurWildmere>();
    // The id 5 is padded to three digits in the address, which gives the "005" in the path set
    // below.
    dino->_videoID = 5;
    DinoSelection::Set(dino);
    service->Set("/d/en/dinosaur/005.model.json", {200, kTwoVideos});
  }
  VideoDinosaur* MakeCard() {
    auto* o = engine::GameObject::Create("Card");
    // The member moves to the new card on each call, so the checks read the calls of the newest
    // card.
    card = o->AddComponent<Card>();
    auto* v = o->AddComponent<VideoDinosaur>();
    v->_urlVideoData = data;
    return v;
  }
  static inline const char* kTwoVideos = R"({"title":"Rex","items":[
    {"video_content":{"elements":{"a":{"title":"video","value":"http://h/1.mp4",":type":"string"}}}},
    {"video_content":{"elements":{"a":{"title":"video","value":"http://h/2.mp4",":type":"string"}}}}]})";
  DinosaurBase* dino = nullptr;
  Card* card = nullptr;
};

TEST_F(DinoVideosTest, TheCardsButtonFollowsTheAnswer) {
  // The button follows whether there is a list, not whether it has entries: an empty items array
  // turns it on. The status counts before the body, so a 500 with two good videos turns it off.
  struct Case {
    const char* name;
    VideoService::Answer answer;
    bool enabled;
  } cases[] = {
      {"two videos", {200, kTwoVideos}, true},    {"an empty list", {200, R"({"title":"t","items":[]})"}, true},
      {"too short", {200, "{}"}, false},          {"empty", {200, ""}, false},
      {"not JSON", {200, "{{{{{{"}, false},       {"not found", {404, ""}, false},
      {"server error", {500, kTwoVideos}, false},
  };
  engine::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service->Set("/d/en/dinosaur/005.model.json", c.answer);
    VideoDinosaur* v = MakeCard();
    ASSERT_TRUE(StepNet([this] { return !card->calls.empty(); }));
    // Comparing the whole vector also shows that the button was set exactly once for the answer.
    EXPECT_EQ(card->calls, std::vector<bool>{c.enabled});
    EXPECT_EQ(v->VideoDataList().has_value(), c.enabled);
    // The card goes before the next case, so a single card asks for the document at a time.
    engine::Object::Destroy(v->gameObject());
  }
  EXPECT_EQ(service->Requests().back().apiKey, kKey);
}

TEST_F(DinoVideosTest, TheAddressIsBuiltFromTheDinosaurAndTheLanguage) {
  Localization::SetCurrentLanguage("French");
  service->Set("/d/fr/dinosaur/005.model.json", {200, kTwoVideos});
  VideoDinosaur* v = MakeCard();
  ASSERT_TRUE(StepNet([this] { return !card->calls.empty(); }));
  EXPECT_EQ(v->_Url(), service->Url("d/") + "fr/dinosaur/005.model.json");
  EXPECT_EQ(card->calls, std::vector<bool>{true});
  ASSERT_EQ(v->VideoDataList()->size(), 2u);

  // Numbers are padded with zeros to three digits, and longer ones keep their length: 7 gives
  // "007" and 1234 stays "1234".
  struct Case {
    int videoId;
    std::string id;
  } ids[] = {{7, "007"}, {42, "042"}, {1234, "1234"}};
  for (const auto& c : ids) {
    dino->_videoID = c.videoId;
    // Called directly because the dinosaur changed after the card had already built its address.
    v->SetUrl();
    EXPECT_EQ(v->_Url(), service->Url("d/") + "fr/dinosaur/" + c.id + ".model.json");
  }
  auto* special = engine::ScriptableObject::CreateInstance<legacy::DinosaurSpecialCard>();
  special->_videoID = 3;
  // A special card takes its id from the name key and not from _videoID. The fourth part "9" gets
  // one zero, so the address has "09", where an ordinary dinosaur with id 9 would have "009".
  special->_nameKey = "Legacy_Special_Card_9";
  DinoSelection::Set(special);
  v->SetUrl();
  EXPECT_EQ(v->_Url(), service->Url("d/") + "fr/dinosaur/09.model.json");
}

TEST_F(DinoVideosTest, WithoutAVideoTheButtonIsOffAndWithoutNetworkNothingHappens) {
  // An id of -1 stands for no video: the button is turned off at once and the server is not asked.
  dino->_videoID = -1;
  MakeCard();
  Step(3);
  EXPECT_EQ(card->calls, std::vector<bool>{false});
  EXPECT_TRUE(service->Requests().empty());

  engine::LogCapture log;
  auto* special = engine::ScriptableObject::CreateInstance<legacy::DinosaurSpecialCard>();
  special->_videoID = 3;
  // Without underscores there is no fourth part, so the id is empty. The valid _videoID of 3 does
  // not step in for it.
  special->_nameKey = "NoParts";
  DinoSelection::Set(special);
  MakeCard();
  Step(3);
  EXPECT_EQ(card->calls, std::vector<bool>{false}) << "a name key without an id disables the button";

  dino->_videoID = 5;
  DinoSelection::Set(dino);
  // The selected dinosaur has a video again, so the network is what keeps the request from going
  // out. An untouched button differs from one turned off, so no call is expected here, not a false
  // one.
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  MakeCard();
  Step(10);
  EXPECT_TRUE(card->calls.empty()) << "the button keeps the state the card gave it";
  EXPECT_TRUE(service->Requests().empty());
}

TEST_F(DinoVideosTest, TheVideoButtonOpensThePlayerWithTheList) {
  ui::KuvoUIContent::RegisterBuiltIn();
  ui::UI::Instance();
  const char* guid = "00000000000000000000000000000e01";
  // Registers a window under the guid that the card's reference gets below, so opening the player
  // brings up PlayerStandIn and its Init receives the parameter.
  engine::content::Addressables::RegisterTemplate(guid, "Player", [](engine::GameObject& root) {
    ui::templates::MakeWindowRoot<PlayerStandIn>(
        root, {ui::WindowLayers::Middleground, ui::Window::BackBehaviour::Close, false, false});
  });
  VideoDinosaur* v = MakeCard();
  v->_videoPlayerPanel = ui::WindowReference(guid);
  // The button call marks the arrival of the list, which has to be there before the player is
  // opened with it.
  ASSERT_TRUE(StepNet([this] { return !card->calls.empty(); }));
  v->OpenVideoDinosaur();
  ASSERT_TRUE(StepNet([] { return PlayerStandIn::received.has_value(); }));
  // The whole list is passed along and play begins at index 0.
  EXPECT_EQ(PlayerStandIn::received->_indexVideo, 0);
  ASSERT_EQ(PlayerStandIn::received->_videoDatas.size(), 2u);
  EXPECT_EQ(PlayerStandIn::received->_videoDatas[1].VideoURL, "http://h/2.mp4");
}

}  // namespace
}  // namespace ca::zepho
