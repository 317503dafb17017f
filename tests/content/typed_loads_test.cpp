/*
 * Checks typed loading through ContentManager against a test host that can fail or stall requests.
 * The fixture publishes one bundle with one JSON asset and registers the function that turns that
 * JSON into a Card. The tests then start operations, pump the engine until they finish and read
 * the status, the result and the recorded caches. The last test also ties a load to a download
 * still under way for the same key.
 */
#include <gtest/gtest.h>

#include "content/content_manager.h"
#include "tests/content/app_content_fixture.h"

using namespace ca::zepho::addressables;
using namespace engine::content;
using engine::device::Device;
using engine::device::NetworkReachability;
using kuvo::testing::AppContentTest;
using kuvo::testing::ContentHost;
using nlohmann::json;

namespace {

struct Card {
  std::string title;
};

class TypedLoadsTest : public AppContentTest {
 protected:
  void SetUp() override {
    AppContentTest::SetUp();
    card = host->AddBundle("cards", {"Cards/TRex"}, 30000, R"({"Cards/TRex": {"title": "T. rex"}})");
    UseCatalog(json::array({AppBundle(card)}), json::array({Address("Cards/TRex", "cards", {}, "Card")}));
    // A record without a title gives an empty title instead of an error.
    Addressables::RegisterAsset<Card>("Cards/TRex", [](const json& d) { return std::make_shared<Card>(Card{d.value("title", "")}); });
    manager = ContentManager::Instance();
    Step();
  }
  // Waits for the operation and returns how often it completed, so callers can demand exactly one.
  template <typename Op>
  int Finish(const Op& op) {
    int completions = 0;
    op->onComplete().Add([&completions](auto&) { ++completions; });
    EXPECT_TRUE(Pump([&] { return op->IsFinished(); }));
    // The condition never holds, so this pumps on for a while after the finish; a second
    // completion would be counted here.
    Pump([] { return false; }, 0.1);
    return completions;
  }
  ContentHost::Bundle card;
  ContentManager* manager = nullptr;
};

TEST_F(TypedLoadsTest, LoadsAnAssetAndRecordsItOnce) {
  auto op = manager->LoadAsset<Card>("Cards/TRex", true);
  EXPECT_EQ(Finish(op), 1);
  ASSERT_EQ(op->GetStatus(), OperationStatus::Succeeded) << op->ToString();
  EXPECT_EQ(op->GetResultHandle().successType(), SuccessOperationType::Loaded);
  EXPECT_EQ(op->GetResult()->title, "T. rex");
  EXPECT_TRUE(op->GetAddressablesHandle().has_value());
  EXPECT_EQ(manager->savedCaches().size(), 1u);
  auto again = manager->LoadAsset<Card>("Cards/TRex", true);
  Finish(again);
  EXPECT_EQ(manager->savedCaches().size(), 1u);
  // Each of the two loads is released once, although only one cache entry was recorded; after
  // both, no bundle stays loaded.
  ContentManager::Releases(std::vector<std::shared_ptr<Card>>{op->GetResult(), again->GetResult()});
  EXPECT_TRUE(Addressables::LoadedBundles().empty());
}

TEST_F(TypedLoadsTest, KeyChecksDecideTheOutcomeBeforeAnyLoad) {
  auto unknown = manager->LoadAsset<Card>("Cards/Nope", false);
  EXPECT_EQ(Finish(unknown), 1);
  EXPECT_EQ(unknown->GetStatus(), OperationStatus::Failed);
  EXPECT_EQ(unknown->GetResultHandle().errorType(), FailedOperationType::InvalidKey);
  EXPECT_EQ(unknown->GetResultHandle().debugMessage(), "Invalid Key");
  // A failed operation still ends at full progress, so a display that follows it does not stop
  // halfway.
  EXPECT_FLOAT_EQ(unknown->GetProgress(), 1.f);

  auto absent = manager->LoadAsset<Card>(ContentKey(), false);
  EXPECT_EQ(Finish(absent), 1);
  // An empty key completes the operation too, but as None: neither a success nor a failure.
  EXPECT_EQ(absent->GetStatus(), OperationStatus::None);
  EXPECT_FALSE(absent->HasSucceeded());

  std::vector<std::string> errors;
  auto record = [&](const FailedOperation& e) { errors.push_back(e.ToString()); };
  auto nullKey = manager->IsValidAddressableKey(ContentKey(), record);
  auto noKey = manager->IsValidAddressableKey("Cards/Nope", record);
  auto good = manager->IsValidAddressableKey("Cards/TRex", record);
  ASSERT_TRUE(Pump([&] { return noKey.IsCompleted() && good.IsCompleted(); }));
  EXPECT_FALSE(nullKey.Result());
  EXPECT_FALSE(noKey.Result());
  EXPECT_TRUE(good.Result());
  // The null key and the unknown key share one error type and differ only in the message.
  EXPECT_EQ(errors, (std::vector<std::string>{"InvalidKey : The key is null!", "InvalidKey : Invalid Key"}));
  auto valid = manager->FilterValidKeysOnly({"Cards/Nope", "Cards/TRex", ContentKey()});
  ASSERT_TRUE(Pump([&] { return valid.IsCompleted(); }));
  EXPECT_EQ(valid.Result(), std::vector<ContentKey>{"Cards/TRex"});
}

TEST_F(TypedLoadsTest, AFailedLoadTellsTheNetworkState) {
  struct Case {
    NetworkReachability reachability;
    FailedOperationType type;
  } cases[] = {{NetworkReachability::NotReachable, FailedOperationType::NoInternet},
               {NetworkReachability::ReachableViaCarrierDataNetwork, FailedOperationType::OperationFailed}};
  for (auto& c : cases) {
    Device::SetInternetReachability(c.reachability);
    // The host fails the same way in both rounds; only the reachability differs, and it alone
    // turns OperationFailed into NoInternet.
    host->FailNext(1);
    auto op = manager->LoadAsset<Card>("Cards/TRex", true);
    EXPECT_EQ(Finish(op), 1);
    EXPECT_EQ(op->GetStatus(), OperationStatus::Failed);
    EXPECT_EQ(op->GetResultHandle().errorType(), c.type);
    EXPECT_EQ(op->GetResultHandle().debugMessage(), "Failed Operation");
    EXPECT_TRUE(manager->savedCaches().empty());
  }
}

TEST_F(TypedLoadsTest, ALoadWaitsForAPendingDownloadOfItsKey) {
  host->StallNext(1);
  auto download = manager->DownloadBundle("Cards/TRex", false);
  // The download must be held at the host before the load is asked for, or there would be nothing
  // pending to wait for.
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1; }));
  auto load = manager->LoadAsset<Card>("Cards/TRex", false);
  Pump([] { return false; }, 0.1);
  EXPECT_FALSE(load->GetAddressablesHandle().has_value());  // not started while queued
  host->ReleaseStalls();
  ASSERT_TRUE(Pump([&] { return download->IsFinished(); }));
  ASSERT_TRUE(Pump([&] { return load->IsFinished(); }));
  EXPECT_EQ(load->GetStatus(), OperationStatus::Succeeded) << load->ToString();
  EXPECT_EQ(host->RequestCount("cards.bundle"), 1);  // the load found the bundle cached
}

}  // namespace
