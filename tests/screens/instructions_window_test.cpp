// The instructions window: pages, arrows, the buttons' actions in general and per page,
// pictures, and the navigation event for the window it lay over.
#include <gtest/gtest.h>

#include "core/analytics/analytics.h"
#include "framework/ui/kuvo_ui_content.h"
#include "platform/engine/log.h"
#include "screens/widgets/image_loop_forward.h"
#include "screens/windows/instructions.h"
#include "screens/windows/instructions_window.h"
#include "tests/core/analytics/analytics_fixture.h"
#include "tests/screens/screens_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::Instructions;
using ca::zepho::ui::InstructionsWindow;
using engine::ui::UiDriver;

// Builds instruction data from localized terms, opens the window with actions that count their
// runs, and drives it by object paths as a player would.
class InstructionsWindowTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // Every term used by the tests needs an entry here, since the checks compare the translated
    // text. The second page has no title term because the tests give it an empty title.
    Terms({{"T/Title", "Dialog"}, {"T/Page0", "First"}, {"T/Page2", "Third"}, {"T/Text0", "Text zero"},
           {"T/Text1", "Text one"}, {"T/Text2", "Text two"}, {"T/Ok", "Ok"}, {"T/Next", "Next"},
           {"T/Other", "Other"}, {"T/Yes", "Yes"}, {"T/No", "No"}});
  }

  // Pages with a title (may be empty), a body term and pictures.
  static Instructions* Data(std::vector<Instructions::Instruction> pages, std::vector<std::string> buttons) {
    // Returned as non-const so that a test can still set flags or page-specific buttons before it
    // opens the window.
    auto* data = engine::ScriptableObject::CreateInstance<Instructions>();
    data->SetName("TestInstructions");
    data->_title = engine::localization::LocalizedString("T/Title");
    data->_instructions = std::move(pages);
    for (auto& b : buttons) data->_buttons.emplace_back(b);
    return data;
  }
  static Instructions::Instruction Page(const std::string& title, const std::string& text,
                                        std::vector<std::string> sprites = {}) {
    Instructions::Instruction p;
    p._title = engine::localization::LocalizedString(title);
    p._text = engine::localization::LocalizedString(text);
    p._sprites = std::move(sprites);
    return p;
  }

  // Opens the portrait instructions window with counting actions.
  InstructionsWindow* Open(const Instructions* data, size_t actions,
                           std::vector<Instructions::PageSpecificCallbacks> specific = {}) {
    std::vector<Instructions::Action> callbacks;
    // Action i adds one to ran[i]. The index is captured by value, so each action keeps its own
    // number after the loop has moved on.
    for (size_t i = 0; i < actions; ++i) callbacks.push_back([this, i] { ++ran[i]; });
    const auto* ref = ca::zepho::ui::KuvoUIContent::GetInstructionsWindow();
    EXPECT_NE(ref, nullptr);
    UI::Open<Window>(*ref, Instructions::Options(data, std::move(specific), std::move(callbacks)));
    // The window is looked up only after everything has settled, so callers get it with its pages
    // and buttons in place.
    EXPECT_TRUE(Settle());
    return UI::GetWindow<InstructionsWindow>();
  }

  // A missing object reads as "<missing>", so a wrong path shows up as a failed comparison with a
  // clear text.
  static std::string Text(const std::string& path) { return UiDriver::ReadText(path).value_or("<missing>"); }
  // False for an object that is inactive and also for one that does not exist, so a false result
  // does not prove that the path is right.
  static bool Active(const std::string& path) {
    auto* o = UiDriver::Find(path);
    return o && o->activeInHierarchy();
  }
  // False when the tap does not succeed or the screen does not settle afterwards. Tests assert on
  // it, because later checks rely on the tap having taken effect.
  bool Tap(const std::string& path) {
    if (!UiDriver::Tap(path)) return false;
    return Settle();
  }

  // Runs per action index. An entry appears when its action first runs, but reading ran[0] creates
  // one too, so tests that check ran.empty() must not index it before.
  std::map<size_t, int> ran;
};

TEST_F(InstructionsWindowTest, ThreePagesWithTwoButtons) {
  const auto* data = Data({Page("T/Page0", "T/Text0"), Page("", "T/Text1"), Page("T/Page2", "T/Text2")},
                          {"T/Ok", "T/Next"});
  // Two buttons but a single action: on several pages the second button does the paging and needs
  // no action of its own.
  InstructionsWindow* w = Open(data, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Active("Panel/PageIndicator"));
  struct Expect {
    const char* title;
    const char* body;
    bool previous;
    bool next;
  };
  // The second page has no title of its own: the first page's stays.
  const Expect pages[] = {{"First", "Text zero", false, true},
                          {"First", "Text one", true, true},
                          {"Third", "Text two", true, false}};
  // The first button adds one run per page, giving 1, 2 and 3. On the last page the second button
  // runs the first action as well, so the count ends at 4, which is page + 2 for page 2.
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    // Asserted, not expected, as every check below picks its row by this index.
    ASSERT_EQ(w->_CurrentIndex(), page);
    EXPECT_EQ(Text("Panel/Title"), pages[page].title);
    EXPECT_EQ(Text("Panel/Body"), pages[page].body);
    EXPECT_EQ(Active("Panel/Previous"), pages[page].previous);
    EXPECT_EQ(Active("Panel/Next"), pages[page].next);
    EXPECT_EQ(Text("Panel/Buttons/Button0/Label"), "Ok");
    EXPECT_EQ(Text("Panel/Buttons/Button1/Label"), "Next");
    EXPECT_FALSE(Active("Panel/Buttons/Button2"));
    // The first button always runs the first action.
    ASSERT_TRUE(Tap("Panel/Buttons/Button0"));
    EXPECT_EQ(ran[0], page + 1);
    // The second turns the page, and on the last one finishes.
    ASSERT_TRUE(Tap("Panel/Buttons/Button1"));
    EXPECT_EQ(ran[0], page == 2 ? page + 2 : page + 1);
  }
  // Finishing on the last page leaves the index at 2 and does not step past the end.
  EXPECT_EQ(w->_CurrentIndex(), 2);
  // The window never closes itself: the actions decide.
  EXPECT_EQ(UI::GetWindow<InstructionsWindow>(), w);
  // The arrows page too.
  ASSERT_TRUE(Tap("Panel/Previous"));
  EXPECT_EQ(w->_CurrentIndex(), 1);
}

// With a single page there is nothing to turn, so each button runs the action at its own position,
// unlike the second button of a dialog with several pages.
TEST_F(InstructionsWindowTest, OnePageRunsTheFirstAndSecondActions) {
  const auto* data = Data({Page("T/Page0", "T/Text0")}, {"T/Ok", "T/Other"});
  InstructionsWindow* w = Open(data, 2);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Active("Panel/PageIndicator"));
  EXPECT_EQ(Text("Panel/Title"), "First");
  EXPECT_EQ(Text("Panel/Body"), "Text zero");
  EXPECT_FALSE(Active("Panel/Next"));
  EXPECT_FALSE(Active("Panel/Previous"));
  // A single page has no current index and reports -1, while a dialog of several pages starts at
  // 0. Code that uses the index as a position must allow for this.
  EXPECT_EQ(w->_CurrentIndex(), -1);
  ASSERT_TRUE(Tap("Panel/Buttons/Button0"));
  ASSERT_TRUE(Tap("Panel/Buttons/Button1"));
  EXPECT_EQ(ran[0], 1);
  EXPECT_EQ(ran[1], 1);
}

TEST_F(InstructionsWindowTest, MissingActionsDoNothing) {
  // A help dialog passes no actions at all; its buttons must not reach past the list.
  const auto* data = Data({Page("T/Page0", "T/Text0")}, {"T/Ok", "T/Other"});
  InstructionsWindow* w = Open(data, 0);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Tap("Panel/Buttons/Button0"));
  ASSERT_TRUE(Tap("Panel/Buttons/Button1"));
  EXPECT_TRUE(ran.empty());
  // One action for a one-page dialog: the second button has none.
  UI::CloseInstant(w);
  ASSERT_TRUE(Settle());
  Open(data, 1);
  ASSERT_TRUE(Tap("Panel/Buttons/Button1"));
  // Only the second button was tapped, so the one action, which belongs to the first, has not run.
  EXPECT_TRUE(ran.empty());
}

// The close button and tapping the blocker go together: one flag in the data turns both off,
// leaving the action buttons to end the dialog.
TEST_F(InstructionsWindowTest, CloseButtonAndBlockerFollowTheData) {
  auto* data = Data({Page("T/Page0", "T/Text0")}, {"T/Ok"});
  InstructionsWindow* w = Open(data, 1);
  EXPECT_TRUE(Active("Panel/Close"));
  EXPECT_TRUE(w->_BlockerBackOnClick());
  ASSERT_TRUE(Tap("Panel/Close"));
  EXPECT_EQ(UI::GetWindow<InstructionsWindow>(), nullptr);

  // Set between two openings of the same data, so the window has to read the flag each time it is
  // opened.
  data->_noCloseButton = true;
  w = Open(data, 1);
  EXPECT_FALSE(Active("Panel/Close"));
  EXPECT_FALSE(w->_BlockerBackOnClick());
}

TEST_F(InstructionsWindowTest, PicturesAndTheirLoop) {
  const auto* data = Data({Page("T/Page0", "T/Text0", {"pic0"}), Page("", "T/Text1", {"a", "b", "c"})},
                          {"T/Ok", "T/Next"});
  InstructionsWindow* w = Open(data, 1);
  // One element per page, in page order. The pointers taken below are used throughout the test, so
  // the window must not be reopened in between.
  ASSERT_EQ(w->_Elements().size(), 2u);
  auto* first = w->_Elements()[0].get();
  auto* second = w->_Elements()[1].get();
  EXPECT_EQ(first->GetComponent<engine::ui::Image>()->sprite(), "pic0");
  EXPECT_TRUE(first->GetComponent<engine::ui::Image>()->preserveAspect());
  // A page with one picture has nothing to loop through and gets no loop component.
  EXPECT_EQ(first->GetComponent<ca::zepho::ImageLoopForward>(), nullptr);
  EXPECT_EQ(second->GetComponent<engine::ui::Image>()->sprite(), "a");
  ASSERT_TRUE(Tap("Panel/Next"));
  // The loop is expected once the page has been turned to; before that the page simply shows its
  // first picture, "a".
  ASSERT_NE(second->GetComponent<ca::zepho::ImageLoopForward>(), nullptr);
  // Once per page, however often it is shown.
  ASSERT_TRUE(Tap("Panel/Previous"));
  ASSERT_TRUE(Tap("Panel/Next"));
  // The page has been shown twice by now. A second component would be changing the same image
  // alongside the first.
  EXPECT_EQ(second->GetComponents<ca::zepho::ImageLoopForward>().size(), 1u);
  // The pictures follow one another in a loop, each a little over a second.
  std::vector<std::string> seen;
  // Records a picture only when it differs from the last one, so a, a, b, b, c, a becomes a, b, c,
  // a. Four entries mean three changes, and 130 steps must be long enough for them.
  for (int i = 0; i < 130; ++i) {
    Step();
    const std::string& s = second->GetComponent<engine::ui::Image>()->sprite();
    if (seen.empty() || seen.back() != s) seen.push_back(s);
  }
  ASSERT_GE(seen.size(), 4u);
  // Holds the successor of each picture, so the order can be checked whichever one is showing when
  // recording begins. A name outside the set makes at() throw, which fails the test.
  const std::map<std::string, std::string> next{{"a", "b"}, {"b", "c"}, {"c", "a"}};
  for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_EQ(next.at(seen[i]), seen[i + 1]);
}

TEST_F(InstructionsWindowTest, PageSpecificButtonsReplaceOnlyTheButtonsTheyList) {
  auto* data = Data({Page("T/Page0", "T/Text0"), Page("", "T/Text1"), Page("T/Page2", "T/Text2")},
                    {"T/Ok", "T/Next", "T/Other"});
  // Labels for page index 2, the third page counted from zero. The callbacks given to Open name
  // the same index; the two have to agree for labels and actions to meet.
  data->_pageSpecificButtons.push_back({{engine::localization::LocalizedString("T/Yes"),
                                         engine::localization::LocalizedString("T/No")},
                                        2});
  int yes = 0, no = 0;
  InstructionsWindow* w = Open(data, 1, {Instructions::PageSpecificCallbacks({[&] { ++yes; }, [&] { ++no; }}, 2)});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Text("Panel/Buttons/Button0/Label"), "Ok");
  ASSERT_TRUE(Tap("Panel/Next"));
  ASSERT_TRUE(Tap("Panel/Next"));
  ASSERT_EQ(w->_CurrentIndex(), 2);
  EXPECT_EQ(Text("Panel/Buttons/Button0/Label"), "Yes");
  EXPECT_EQ(Text("Panel/Buttons/Button1/Label"), "No");
  // Two labels are listed for three buttons, so the third falls back to its general label.
  EXPECT_EQ(Text("Panel/Buttons/Button2/Label"), "Other");
  ASSERT_TRUE(Tap("Panel/Buttons/Button0"));
  ASSERT_TRUE(Tap("Panel/Buttons/Button1"));
  // The third keeps its general action: on the last page, the first action.
  ASSERT_TRUE(Tap("Panel/Buttons/Button2"));
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 1);
  // This one run comes from the third button, so Yes and No did not run the general action on top
  // of their own.
  EXPECT_EQ(ran[0], 1);
  // Back on another page the general labels and actions return.
  ASSERT_TRUE(Tap("Panel/Previous"));
  EXPECT_EQ(Text("Panel/Buttons/Button0/Label"), "Ok");
  ASSERT_TRUE(Tap("Panel/Buttons/Button0"));
  // The first button is back on the general action: its count goes from 1 to 2 while yes stays at
  // 1.
  EXPECT_EQ(ran[0], 2);
  EXPECT_EQ(yes, 1);
}

TEST_F(InstructionsWindowTest, PageSpecificActionsWithoutLabelsKeepTheGeneralButtons) {
  const auto* data = Data({Page("T/Page0", "T/Text0"), Page("", "T/Text1")}, {"T/Ok", "T/Next"});
  int specific = 0;
  // The capture starts before the window opens, because the warning is expected while the dialog
  // is being set up.
  engine::LogCapture log;
  // Callbacks for page 0 without matching labels in the data: the page keeps the general buttons,
  // so a button never runs an action that its label does not announce.
  Open(data, 1, {Instructions::PageSpecificCallbacks({[&] { ++specific; }}, 0)});
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no labels for page 0"));
  EXPECT_EQ(Text("Panel/Buttons/Button0/Label"), "Ok");
  ASSERT_TRUE(Tap("Panel/Buttons/Button0"));
  EXPECT_EQ(ran[0], 1);
  EXPECT_EQ(specific, 0);
}

TEST_F(InstructionsWindowTest, ShownAgainItShowsTheNewDialogOnly) {
  const auto* three = Data({Page("T/Page0", "T/Text0"), Page("", "T/Text1"), Page("T/Page2", "T/Text2")},
                           {"T/Ok"});
  const auto* one = Data({Page("T/Page2", "T/Text2")}, {"T/Ok"});
  InstructionsWindow* w = Open(three, 1);
  ASSERT_EQ(w->_Elements().size(), 3u);
  // Opening again gives back the same window object, so whatever the previous dialog built has to
  // be removed before the new pages go in.
  EXPECT_EQ(Open(one, 1), w);
  EXPECT_EQ(w->_Elements().size(), 1u);
  // Counts the real children of the viewport too, since pages dropped from the element list could
  // still be left in the scene.
  EXPECT_EQ(UiDriver::Find("Panel/PageArea/Scroller/Viewport")->transform()->childCount(), 1);
  EXPECT_EQ(Text("Panel/Title"), "Third");
  EXPECT_FALSE(Active("Panel/PageIndicator"));
  EXPECT_EQ(Open(three, 1), w);
  EXPECT_EQ(w->_Elements().size(), 3u);
  EXPECT_TRUE(Active("Panel/PageIndicator"));
  // The index starts over at 0, although a dialog with a single page was shown in between.
  EXPECT_EQ(w->_CurrentIndex(), 0);
}

TEST_F(InstructionsWindowTest, WithoutOptionsItShowsNothingAndSaysSo) {
  engine::LogCapture log;
  // The options travel as std::any, so a value of the wrong type, here an int, is noticed only
  // when the window reads it. The window still opens, but without pages or buttons.
  UI::Open<Window>(*ca::zepho::ui::KuvoUIContent::GetInstructionsWindow(), std::any(42));
  ASSERT_TRUE(Settle());
  auto* w = UI::GetWindow<InstructionsWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "without instructions"));
  EXPECT_TRUE(w->_Elements().empty());
  EXPECT_FALSE(Active("Panel/Buttons/Button0"));
}

TEST_F(InstructionsWindowTest, ClosingOverTheCollectionRecordsTheCollectionAgain) {
  RegisterAllSections();
  IngestServer ingest;
  std::string url = ingest.url();
  // The endpoint is the test's own server and is set before Initialize. The address is captured by
  // value, so the callback does not depend on the local string.
  ca::zepho::Analytics::SetClientConfiguration([url](engine::analytics::ClientSettings& s) { s.endpoint = url; });
  std::vector<nlohmann::ordered_json> records;
  ca::zepho::Analytics::_onEventRecorded().Add([&](const nlohmann::ordered_json& r) { records.push_back(r); });
  ca::zepho::Analytics::StartTime();
  ca::zepho::Analytics::Instance()->Initialize();

  // The collection is opened first, so that it is the window the instructions lie over and the one
  // to be recorded on closing.
  UI::Open<Window>(WindowReference(screens::COLLECTION.guid));
  ASSERT_TRUE(Settle());
  InstructionsWindow* w = Open(Data({Page("T/Page0", "T/Text0")}, {"T/Ok"}), 1);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(NameOf(w->_OldWindow()), "Collection");
  // Drops what was recorded while the windows opened, which could include a navigation to the
  // collection, so that the last record must come from the close.
  records.clear();
  UI::Close(w);
  ASSERT_TRUE(Settle());
  // Asserted because back() on an empty vector is undefined.
  ASSERT_FALSE(records.empty());
  const auto& last = records.back();
  EXPECT_EQ(last["event_name"], "navigation");
  EXPECT_EQ(last["location_to"], "Collection");
}

}  // namespace
}  // namespace kuvo::testing
