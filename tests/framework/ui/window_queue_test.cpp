// The queue, handle and back-key rules of the window manager, each as a scripted case.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/ui_driver.h"
#include "tests/framework/ui/ui_fixture.h"

namespace kuvo::testing {
namespace {

using Back = Window::BackBehaviour;

// Drives the window manager with short text scripts and compares the events it journals, and the
// windows left showing, with expected text. The helpers build window specs, a scenario ties specs
// to a script, and the parameterised test registers the specs as templates before Run plays the
// commands. Rules about overlapping requests need commands that arrive mid-transition, so those
// scripts place small steps between opens and closes instead of settling.
WindowSpec On(WindowLayers layer, Back back = Back::Close) {
  WindowSpec s;
  s.layer = layer;
  s.back = back;
  return s;
}
// A fade stretches an opening over several frames: at 30 frames per second the 0.15 s fade takes 5
// (0.15 * 30 = 4.5, rounded up). That leaves a script room for commands such as "step 1; close F"
// while the window is still on its way.
WindowSpec Fading(WindowLayers layer = WindowLayers::Popup) {
  WindowSpec s = On(layer);
  s.fade = true;
  return s;
}
// The latency delays the instance itself, not its transition. With Slow(3), "open S; open Q" shows
// Q first, and a close before S exists has to go through its handle, hence closehandle.
WindowSpec Slow(int frames) {
  WindowSpec s;
  s.latency = frames;
  return s;
}

struct Scenario {
  const char* rule;
  // The names are what the script's commands refer to. An empty spec keeps the WindowSpec
  // defaults, which put the window on the Popup layer without a fade.
  std::vector<std::pair<std::string, WindowSpec>> templates;
  // Commands separated by ';': open X, hidden X (opened not shown), override X, close X
  // (UI.Close of its window), closehandle X (Close on its latest open's handle),
  // closeinstant X, closelayer L, back, step N, settle, expect <what shows>.
  const char* script;
  // Null skips this check, for cases where only the windows left showing matter; other text must
  // match the journal whole and in order.
  const char* journal;  // the whole journal once the script has run
  // Written as layer=window pairs separated by spaces, such as "Middleground=M Popup=P", and
  // compared in every case.
  const char* showing;  // what shows at the end
};

class WindowQueueTest : public UiTest, public ::testing::WithParamInterface<Scenario> {
 protected:
  // Looks the name up in the enum's own name and value pairs. An unknown name records a failure
  // without ending the test, and Popup is returned just so that the script can go on.
  static WindowLayers LayerNamed(const std::string& n) {
    for (const auto& [name, value] : ca::zepho::ui::EnumTraits<WindowLayers>::Values())
      if (name == n) return static_cast<WindowLayers>(value);
    ADD_FAILURE() << "no layer " << n;
    return WindowLayers::Popup;
  }

  // Splits the script at semicolons. It returns void because ASSERT_GT and FAIL return from the
  // function they stand in: a failure there ends the script, but the test body still goes on to
  // its own checks. A step needs a number, since std::stoi throws without one.
  void Run(const std::string& script) {
    std::stringstream all(script);
    std::string command;
    while (std::getline(all, command, ';')) {
      std::stringstream words(command);
      std::string verb, arg;
      words >> verb;
      // Reads the whole remainder, not one word, so that "expect Middleground=M Popup=P" keeps its
      // inner space. For a bare verb such as settle the read finds nothing and arg stays empty.
      std::getline(words >> std::ws, arg);
      if (verb == "open") {
        Open(arg);
      }
      else if (verb == "hidden") Open(arg, {}, false);
      else if (verb == "override") Open(arg, {}, true, true);
      else if (verb == "close") Close(arg);
      else if (verb == "closeinstant") Close(arg, true);
      else if (verb == "closehandle")
        handles[arg]->Close(false, [arg] { Journal().push_back(arg + " closed"); }, true, false);
      else if (verb == "closelayer") UI::Close(LayerNamed(arg), [arg] { Journal().push_back(arg + " closed"); });
      else if (verb == "back") engine::ui::UiDriver::PressBack();
      else if (verb == "step") Step(std::stoi(arg));
      else if (verb == "settle") ASSERT_GT(Settle(), 0) << "the layers never settled";
      else if (verb == "expect") EXPECT_EQ(Showing(), arg) << "at: " << command;
      else if (!verb.empty()) FAIL() << "unknown command " << verb;
    }
  }
};

TEST_P(WindowQueueTest, FollowsTheRule) {
  const Scenario& s = GetParam();
  for (const auto& [name, spec] : s.templates) Template(name, spec);
  Run(s.script);
  if (s.journal) {
    EXPECT_EQ(JournalText(), s.journal);
  }
  EXPECT_EQ(Showing(), s.showing);
}

// In a journal, "Popup<-B" means the layer took window B and "Popup<-none" that it gave up its
// window. A swap from A to B reads Popup<-none, Popup<-B, B init, A destroyed, B opened: the old
// instance outlives the new one's init, and the open's action comes last.
const Scenario kScenarios[] = {
    {"open on an empty layer: shown, then its action, once",
     {{"A", {}}},
     "open A; settle",
     "Popup<-A, A init, A opened",
     "Popup=A"},
    {"open on a busy layer: the shown window closes first (no action), then the new one opens",
     {{"A", {}}, {"B", {}}},
     "open A; settle; open B; settle",
     "Popup<-A, A init, A opened, Popup<-none, Popup<-B, B init, A destroyed, B opened",
     "Popup=B"},
    {"a burst of opens: each is closed once shown while another waits; the last one stays",
     {{"A", {}}, {"B", {}}, {"C", {}}},
     "open A; open B; open C; settle",
     "Popup<-A, A init, A opened, Popup<-none, Popup<-B, B init, A destroyed, B opened, "
     "Popup<-none, Popup<-C, C init, B destroyed, C opened",
     "Popup=C"},
    {"the close an open asks for jumps ahead of the opens already waiting",
     {{"F", Fading()}, {"B", {}}, {"C", {}}},
     "open F; settle; open B; step 1; open C; settle",
     "Popup<-F, F init, F opened, Popup<-none, Popup<-B, B init, F destroyed, B opened, "
     "Popup<-none, Popup<-C, C init, B destroyed, C opened",
     "Popup=C"},
    {"one request at a time: an open arriving while a window is still opening waits for it",
     {{"F", Fading()}, {"B", {}}},
     "open F; step 1; open B; settle",
     "Popup<-F, F init, F opened, Popup<-none, Popup<-B, B init, F destroyed, B opened",
     "Popup=B"},
    {"a close of a queued window takes it out: it never shows, the window on its way stays",
     {{"F", Fading()}, {"B", {}}},
     "open F; step 1; open B; step 1; close B; settle",
     "Popup<-F, F init, B not shown, B closed, B destroyed, F opened",
     "Popup=F"},
    {"a close during an open is applied once the window is active; the queue keeps moving",
     {{"F", Fading()}, {"B", {}}},
     "open F; step 1; close F; open B; settle",
     "Popup<-F, F init, F opened, F closed, Popup<-none, Popup<-B, B init, F destroyed, B opened",
     "Popup=B"},
    {"a close requested twice before it ends: one close, both actions once",
     {{"F", Fading()}},
     "open F; settle; close F; step 1; close F; settle",
     "Popup<-F, F init, F opened, F closed, F closed, Popup<-none, F destroyed",
     ""},
    {"a re-show of an open window: its Init runs again, no second instance, no window change",
     {{"A", {}}},
     "open A; settle; open A; settle",
     "Popup<-A, A init, A opened, A init, A opened",
     "Popup=A"},
    {"an open with override makes a second instance that replaces the first",
     {{"A", {}}},
     "open A; settle; override A; settle",
     "Popup<-A, A init, A opened, Popup<-none, Popup<-A, A init, A destroyed, A opened",
     "Popup=A"},
    {"windows queue in the order their instantiation finishes, not the order asked",
     {{"S", Slow(3)}, {"Q", {}}},
     "open S; open Q; settle",
     "Popup<-Q, Q init, Q opened, Popup<-none, Popup<-S, S init, Q destroyed, S opened",
     "Popup=S"},
    {"a close of a window still being instantiated: it is destroyed as soon as it exists",
     {{"S", Slow(3)}},
     "open S; step 1; closehandle S; settle",
     "S not shown, S closed, S destroyed",
     ""},
    {"layers are independent: a close on one leaves the others",
     {{"M", On(WindowLayers::Middleground)}, {"P", {}}},
     "open M; open P; settle; closelayer Middleground; settle",
     "Middleground<-M, M init, Popup<-P, P init, M opened, P opened, Middleground closed, Middleground<-none, "
     "M destroyed",
     "Popup=P"},
    {"a close of an empty layer: no handle, the action at once",
     {},
     "closelayer Popup",
     "Popup closed",
     ""},
    {"a hidden open is active and counts as the layer's window",
     {{"A", {}}},
     "hidden A; settle",
     "Popup<-A, A init, A opened",
     "Popup=A"},
    // The back key, walked from the front layer down.
    {"back: a popup that closes over a screen: only the popup closes",
     {{"M", On(WindowLayers::Middleground)}, {"P", {}}},
     "open M; open P; settle; back; settle; expect Middleground=M; back; settle",
     nullptr,
     ""},
    {"back: a blocking popup swallows the key",
     {{"M", On(WindowLayers::Middleground)}, {"P", On(WindowLayers::Popup, Back::Block)}},
     "open M; open P; settle; back; settle",
     nullptr,
     "Middleground=M Popup=P"},
    {"back: a custom window keeps the key (the base does nothing)",
     {{"M", On(WindowLayers::Middleground)}, {"P", On(WindowLayers::Popup, Back::Custom)}},
     "open M; open P; settle; back; settle",
     nullptr,
     "Middleground=M Popup=P"},
    {"back: an ignoring window lets it through to the layer below",
     {{"M", On(WindowLayers::Middleground)}, {"P", On(WindowLayers::Popup, Back::Ignore)}},
     "open M; open P; settle; back; settle",
     nullptr,
     "Popup=P"},
    {"back: nothing while a window on a higher layer is still opening",
     {{"M", On(WindowLayers::Middleground)}, {"F", Fading(WindowLayers::Popup)}},
     "open M; settle; open F; step 2; back; settle",
     nullptr,
     "Middleground=M Popup=F"},
    {"back: a hidden window takes part",
     {{"M", On(WindowLayers::Middleground)}, {"P", {}}},
     "open M; hidden P; settle; back; settle",
     nullptr,
     "Middleground=M"},
    {"back: nothing on empty layers",
     {},
     "back; step 2",
     "",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Rules, WindowQueueTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                           std::string n;
                           // Test names may hold just letters, digits and underscores, so other
                           // characters turn into underscores, and long rules are cut at 60
                           // characters. The cast matters because std::isalnum is undefined for
                           // negative char values.
                           for (const char* c = info.param.rule; *c && n.size() < 60; ++c)
                             n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           // The index keeps names unique even if two rules share their first 60
                           // characters. The first case becomes
                           // 0_open_on_an_empty_layer__shown__then_its_action__once; a case
                           // inserted above others renumbers those below it.
                           return std::to_string(info.index) + "_" + n;
                         });

}  // namespace
}  // namespace kuvo::testing
