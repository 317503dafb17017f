/*
 * Builds the chain's windows in code and wires its components. Register ties each screen address
 * to a builder, and the builders share BuildPopup for the panel, texts and main button. AddChain
 * puts the update check and the loader on one object and gives the loader references to the same
 * addresses, so the windows it opens are the ones registered here.
 */
#include "screens/home/whats_new_templates.h"

#include "platform/engine/resources.h"
#include "screens/home/app_store_update.h"
#include "screens/home/rotate_world_animation.h"
#include "screens/home/whats_new_popup_base.h"
#include "screens/home/whats_new_popup_loader.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::ui {
namespace {

using engine::GameObject;
using templates::AddButton;
using templates::AddImage;
using templates::AddLocalizedText;
using templates::Place;

// TPopup needs _hudSection and OnClick, as WhatsNewPopupBase has them. `terms` is the prefix of
// the text keys: "WhatsNew/Games" gives "WhatsNew/Games/Title", "/Text" and "/Go".
template <typename TPopup>
TPopup* BuildPopup(GameObject& root, const std::string& terms, MenuHUD::HUDButton section) {
  auto* popup = templates::MakeWindowRoot<TPopup>(root, {WindowLayers::Popup, Window::BackBehaviour::Custom, true, true});
  popup->_hudSection = section;
  GameObject* panel = AddImage(root, "Panel", Place::At({0.5f, 0.5f}, {900, 900}))->gameObject();
  AddLocalizedText(*panel, "Title", Place::Band(0.8f, 0.95f), terms + "/Title");
  AddLocalizedText(*panel, "Text", Place::Band(0.4f, 0.78f), terms + "/Text");
  engine::Ref<TPopup> self(popup);
  engine::ui::Button* go = AddButton(*panel, "Go", Place::At({0.5f, 0.15f}, {500, 120}));
  templates::LocalizeLabel(go, terms + "/Go");
  // OnClick is virtual, so the same button goes to a section in a news popup and to the store page
  // in the update window.
  go->onClick().Add([self] {
    if (auto* p = self.get()) p->OnClick();
  });
  return popup;
}

void BuildNews(GameObject& root, const std::string& terms, MenuHUD::HUDButton section) {
  auto* popup = BuildPopup<WhatsNewPopupBase>(root, terms, section);
  engine::Ref<WhatsNewPopupBase> self(popup);
  // Looks up the panel by the name BuildPopup gave it, so the two names must stay equal. Only news
  // popups get this button; the update window is built without one.
  AddButton(*root.transform()->Find("Panel")->gameObject(), "Close", Place::At({0.94f, 0.94f}, {80, 80}), "X")
      ->onClick()
      .Add([self] {
        if (auto* p = self.get()) p->BackButton();
      });
}

void BuildUpdateWindow(GameObject& root) {
  // BuildPopup asks for a section, but UpdateWindow's own OnClick does not use it.
  auto* update = BuildPopup<UpdateWindow>(root, "WhatsNew/Update", MenuHUD::HUDButton::Home);
  // UpdateWindow::Init copies one of these three into _url, so they have to be set before it runs.
  update->_urlAppStoreIOS = WhatsNewTemplates::STORE_IOS;
  update->_urlAppStoreGoogle = WhatsNewTemplates::STORE_GOOGLE;
  update->_urlAppStoreChina = WhatsNewTemplates::STORE_CHINA;
}

}  // namespace

void WhatsNewTemplates::Register() {
  AvailableGames::RegisterType();
  templates::RegisterTemplate(screens::UPDATE_WINDOW, "UpdateWindow", BuildUpdateWindow);
  // A builder receives only the object, so the lambda supplies the text prefix and the section.
  templates::RegisterTemplate(screens::NEW_GAME_AVAILABLE, "NewGameAvailable", [](GameObject& o) {
    BuildNews(o, "WhatsNew/Games", MenuHUD::HUDButton::Games);
  });
  templates::RegisterTemplate(screens::NEW_DINOS_AVAILABLE, "NewDinosAvailable", [](GameObject& o) {
    BuildNews(o, "WhatsNew/Dinos", MenuHUD::HUDButton::Collection);
  });
  templates::RegisterTemplate(screens::NEW_VIDEOS_AVAILABLE, "NewVideosAvailable", [](GameObject& o) {
    BuildNews(o, "WhatsNew/Videos", MenuHUD::HUDButton::Video);
  });
}

WhatsNewPopupLoader* WhatsNewTemplates::AddChain(GameObject& holder, RotateWorldAnimation* rotation) {
  // Added before the loader, whose Awake looks for this component on the same object.
  auto* update = holder.AddComponent<AppStoreUpdate>();
  update->_updateWindow = WindowReference(screens::UPDATE_WINDOW.guid);
  auto* loader = holder.AddComponent<WhatsNewPopupLoader>();
  loader->_appStoreUpdate = update;
  loader->_rotateWorldAnimation = rotation;
  loader->_newGameAvailable = WindowReference(screens::NEW_GAME_AVAILABLE.guid);
  loader->_newDinosAvailable = WindowReference(screens::NEW_DINOS_AVAILABLE.guid);
  loader->_newVideosAvailable = WindowReference(screens::NEW_VIDEOS_AVAILABLE.guid);
  loader->_availableGames = engine::Resources::Load<AvailableGames>(AVAILABLE_GAMES_ASSET);
  // The intro was assigned after AddComponent, so an Awake that ran inside that call found none to
  // follow. If the listener is there already, this call does nothing.
  loader->Listen();
  return loader;
}

}  // namespace ca::zepho::ui
