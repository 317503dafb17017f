// The loading slider over content operations, and the carrier-data preload panel.
#include <gtest/gtest.h>

#include "content/content_async_operation.h"
#include "content/loading_slider.h"
#include "content/pre_loader_lte.h"
#include "platform/localization/language_source.h"
#include "platform/localization/localization.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DownloadSizeInfo;
using ca::zepho::LoadingSlider;
using ca::zepho::PreLoaderLTE;
using ca::zepho::addressables::CompactFormat;
using ca::zepho::addressables::ContentAsyncOperation;
using ca::zepho::addressables::IContentAsyncOperation;
using ca::zepho::addressables::SizeFormatMath;
using engine::GameObject;

// Puts a LoadingSlider next to its bar and its two text lines, all built in code, so the tests can
// drive progress by hand and read the result from the widgets.
class LoadingDisplaysTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::localization::Localization::AddSource().ImportCsv(
        "", "Term,English\n_MB,MB\nLoading,Loading {0}\nPreload,This uses {0} of mobile data\n",
        engine::localization::ImportMode::Replace);
    GameObject* o = GameObject::Create("Loading");
    GameObject* bar = GameObject::Create("Bar", o->transform());
    bar->AddComponent<engine::ui::RectTransform>();
    slider = bar->AddComponent<engine::ui::Slider>();
    sizeText = GameObject::Create("Size", o->transform())->AddComponent<engine::ui::Text>();
    percentText = GameObject::Create("Percent", o->transform())->AddComponent<engine::ui::Text>();
    loading = o->AddComponent<LoadingSlider>();
    loading->SetSlider(slider);
    loading->SetSizeText(sizeText);
    loading->SetPercentText(percentText);
    loading->SetKey(std::string("Loading"));
    loading->SetUnit(std::string("_MB"));
    Step();  // its start reads the percent line's text
  }
  // A bare operation that loads nothing here; its progress moves when a test calls SetProgress.
  static std::shared_ptr<ContentAsyncOperation<>> Operation() { return std::make_shared<ContentAsyncOperation<>>(false); }

  LoadingSlider* loading = nullptr;
  engine::ui::Slider* slider = nullptr;
  engine::ui::Text* sizeText = nullptr;
  engine::ui::Text* percentText = nullptr;
};

TEST_F(LoadingDisplaysTest, TheBarStartsWhereTheOperationsStoodWhenEachFirstReported) {
  auto a = Operation(), b = Operation();
  loading->ListenToHandles({a, b});
  // One report out of two is not enough: the target stays 0 until b has reported as well.
  a->SetProgress(0.4f);
  EXPECT_FALSE(loading->fakeInitialized());
  EXPECT_FLOAT_EQ(loading->target(), 0.f);
  b->SetProgress(0.6f);
  // The first operation's 0.4 and the second's 0 before its report is stored.
  EXPECT_TRUE(loading->fakeInitialized());
  EXPECT_FLOAT_EQ(slider->minValue(), 0.2f);
  EXPECT_FLOAT_EQ(slider->value(), 0.2f);
  // With both reports stored the target is their mean, (0.4 + 0.6) / 2 = 0.5, while the bar
  // started from (0.4 + 0) / 2 = 0.2.
  EXPECT_FLOAT_EQ(loading->target(), 0.5f);
  float last = slider->value();
  // At the default speed the bar closes in on the target without reaching it, so each of the
  // twenty frames must raise it and still leave it below 0.5.
  for (int i = 0; i < 20; ++i) {
    Step();
    EXPECT_GT(slider->value(), last);
    EXPECT_LT(slider->value(), 0.5f);
    last = slider->value();
  }
  a->SetProgress(1.f);
  b->SetProgress(1.f);
  EXPECT_FLOAT_EQ(loading->target(), 1.f);
}

TEST_F(LoadingDisplaysTest, SizeAndPercentLinesFollowTheBar) {
  loading->SetWorkingSpeed(0.0001f);  // the bar reaches its target within a frame
  CompactFormat size = SizeFormatMath::ConvertToMostCompactFormat(45 * 1024 * 1024);
  loading->AttachDownloadSize(size);
  EXPECT_EQ(sizeText->text(), "0.00MB / 45MB");
  EXPECT_EQ(loading->FormatSize(0.25f), "11.25MB / 45MB");
  auto a = Operation();
  loading->ListenToHandles({a});
  // This first report counts as the start, so the bar begins at 0; the next one sets the target to
  // 0.25, which is 25 percent and 0.25 * 45 = 11.25MB.
  a->SetProgress(0.f);
  a->SetProgress(0.25f);
  Step(3);
  EXPECT_EQ(sizeText->text(), "11.25MB / 45MB");
  EXPECT_EQ(percentText->text(), "Loading 25 <i>%");

  // Without a size the size line is left alone.
  sizeText->SetText("authored");
  loading->AttachDownloadSize(CompactFormat{});
  // Written again after the attach, so the check below sees only what the progress reports do to
  // the line.
  sizeText->SetText("authored");
  loading->ListenToHandles({a});
  a->SetProgress(0.5f);
  Step(3);
  EXPECT_EQ(sizeText->text(), "authored");
  EXPECT_EQ(percentText->text(), "Loading 50 <i>%");
}

TEST_F(LoadingDisplaysTest, DisablingItStopsListeningAndRestsAtZero) {
  auto a = Operation();
  loading->ListenToHandles({a});
  a->SetProgress(0.5f);
  Step(5);
  ASSERT_GT(slider->value(), 0.f);
  loading->SetEnabled(false);
  EXPECT_FLOAT_EQ(slider->value(), 0.f);
  // A report made while the component is off must be lost, and switching it on again must not
  // restore the listener, or the target would become 0.9.
  a->SetProgress(0.9f);
  loading->SetEnabled(true);
  Step(5);
  EXPECT_FALSE(loading->fakeInitialized());
  EXPECT_FLOAT_EQ(loading->target(), 0.f);
  EXPECT_FLOAT_EQ(slider->value(), 0.f);
  // The entry stays in the list with its handle cleared, so front() is still valid here.
  EXPECT_EQ(loading->loadingHandles().front()._handle, nullptr);
}

TEST_F(LoadingDisplaysTest, ThePreloadPanelShowsTheSizeAndForwardsTheChoice) {
  GameObject* o = GameObject::Create("Panel");
  auto* panel = o->AddComponent<PreLoaderLTE>();
  auto* line = GameObject::Create("Size", o->transform())->AddComponent<engine::ui::Text>();
  panel->SetSizeText(line);
  panel->SetSizeFormat(std::string("Preload"));
  panel->SetUnit(std::string("_MB"));
  std::vector<std::string> calls;
  // The three callbacks are told apart by position alone: decline, accept, cancel. Swapping two
  // would still compile, and only the order of calls checked below would show it.
  panel->Init(DownloadSizeInfo(
      SizeFormatMath::ConvertToMostCompactFormat(45 * 1024 * 1024), [&] { calls.push_back("decline"); },
      [&] { calls.push_back("accept"); }, [&] { calls.push_back("cancel"); }));
  // Init fills the line at once: 45 and the translated unit give 45MB, which goes into the {0} of
  // the Preload term.
  EXPECT_EQ(line->text(), "This uses 45MB of mobile data");
  panel->ChoiceButton(true);
  panel->ChoiceButton(false);
  panel->Abort();
  EXPECT_EQ(calls, (std::vector<std::string>{"accept", "decline", "cancel"}));

  // A choice without its callback, or a panel without a record, does nothing.
  panel->Init(std::make_shared<DownloadSizeInfo>(CompactFormat{}, nullptr, nullptr, nullptr));
  panel->ChoiceButton(true);
  panel->Abort();
  // Init takes a value of another type without failing and then holds no record, so the earlier
  // one is dropped as well.
  panel->Init(std::string("no record"));
  EXPECT_EQ(panel->info(), nullptr);
  panel->ChoiceButton(false);
  EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace kuvo::testing
