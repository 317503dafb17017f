#pragma once
// The screens with the sample catalogue loaded (server date 20/01/2024), a canvas of the
// screen's size for sections built on their own, the phone or tablet the test asks for,
// and the sample paddocks, models and card windows as built-in content.
#include <string>
#include <vector>

#include "content/assets_controller.h"
#include "content/assets_controllers_holder.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "framework/mobile/screen_info.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/engine/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "scan/paddock/paddock_sample_content.h"
#include "screens/collection/dino_icon_updated.h"
#include "tests/screens/screens_fixture.h"

namespace kuvo::testing {

class CollectionTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
    // The weekly features as the start-up settles them.
    ASSERT_NE(ca::zepho::DinoOfTheWeek::Current(), nullptr);
    ASSERT_FALSE(ca::zepho::MissionOfTheWeek::Current().empty());
    Phone();
  }

  // A phone of 1080 x 1920, or a tablet of 1536 x 2048 at 264 dpi (9.7 inches).
  static void Phone() { Device(1080, 1920, 420); }
  static void Tablet() { Device(1536, 2048, 264); }
  static void Device(int width, int height, float dpi) {
    engine::device::Screen::Simulate(width, height, dpi);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::device::Device::SetDeviceType(engine::device::DeviceType::Handheld);
    ca::zepho::mobile::ScreenInfo::ResetForTests();
  }

  // A root canvas of the screen's size to build sections on.
  static engine::Transform* Canvas() {
    auto* o = engine::GameObject::Create("TestCanvas");
    o->AddComponent<engine::ui::Canvas>();
    o->AddComponent<engine::ui::GraphicRaycaster>();
    return o->transform();
  }

  // The sample paddock scenes, models and card windows as built-in content, and the
  // download controller the screens find.
  void UseSampleContent() {
    ASSERT_GT(ca::zepho::PaddockSampleContent::Register(
                  nlohmann::json::parse(ReadSourceFile("data/catalogue/content_catalog.json"))),
              0);
    for (auto& [key, serie] : ca::zepho::DinosaurDatabase::_allSeries)
      RegisterCard(serie->_dinoWindowRef.RuntimeKey(), "Card_" + serie->name());
    AddController();
  }
  static ca::zepho::assets::AssetsController* AddController() {
    auto* holder = engine::GameObject::Create("AssetsControllers");
    holder->AddComponent<ca::zepho::assets::AssetsControllersHolder>();
    return holder->AddComponent<ca::zepho::assets::AssetsController>();
  }
  static void RegisterCard(const std::string& key, const std::string& name) {
    engine::content::Addressables::RegisterTemplate(key, name, [](engine::GameObject& root) {
      ca::zepho::ui::templates::MakeWindowRoot<Window>(
          root, {WindowLayers::Middleground, Window::BackBehaviour::Ignore, false, true});
    });
  }

  template <typename T = ca::zepho::DinosaurBase>
  static T* Wild(const std::string& name) {
    return Dino<T>(name, "wildmere");
  }
  static ca::zepho::DinosaurOrvinet* Orv(const std::string& name) {
    return Dino<ca::zepho::DinosaurOrvinet>(name, "orvinet");
  }

  // The dinosaurs an icon list shows, by asset name.
  template <typename List>
  static std::vector<std::string> Names(const List& icons) {
    std::vector<std::string> out;
    for (const auto& i : icons)
      if (auto* icon = &*i; icon && icon->_dino()) out.push_back(icon->_dino()->name());
    return out;
  }
  static std::vector<std::string> Names(const std::vector<ca::zepho::DinosaurBase*>& dinos) {
    std::vector<std::string> out;
    for (auto* d : dinos) out.push_back(d ? d->name() : "none");
    return out;
  }
};

}  // namespace kuvo::testing
