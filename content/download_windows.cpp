/*
 * Builds the download popups in code and wires them to an assets controller. Registration ties
 * each address to a builder that fills an empty root object with a window component, texts and
 * buttons. The configuration step then gives the controller references to the same addresses, so
 * the two lists must stay in step. Button callbacks reach their window through an engine::Ref and
 * do nothing once it yields null. Player choices end in the window's own methods, mostly Retry to
 * go on and BackButton to give up.
 */
#include "content/download_windows.h"

#include <functional>
#include <string>
#include <type_traits>

#include "content/asset_download.h"
#include "content/asset_download_progress.h"
#include "content/asset_error_wifi.h"
#include "content/asset_size_window.h"
#include "content/assets_controllers_holder.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/window_layers.h"
#include "platform/content/addressables.h"
#include "platform/localization/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace ca::zepho::assets {

using engine::GameObject;
using engine::Vector2;
using engine::content::Addressables;
using Addresses = DownloadWindowAddresses;
using Terms = DownloadWindowTerms;

namespace {

// Rows of a popup, from the top; buttons sit on separate rows so each has its own spot.
Vector2 Row(int row) { return {0, 420.f - 140.f * static_cast<float>(row)}; }

GameObject* Element(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent.transform());
  auto* rect = o->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return o;
}

// A text line; with a term it shows the term's translation and follows language changes.
engine::ui::Text* Line(GameObject& parent, const std::string& name, Vector2 position, const std::string& term = "") {
  GameObject* o = Element(parent, name, position, {800, 120});
  auto* text = o->AddComponent<engine::ui::Text>();
  if (!term.empty()) {
    auto* localized = o->AddComponent<engine::localization::LocalizedText>();
    engine::Ref<engine::ui::Text> target(text);
    // Subscribed before the term is set below, so a change raised by setting it already reaches
    // the text.
    localized->onTextChanged.AddScoped(text, [target](const std::string& t) {
      if (auto* tx = target.get()) tx->SetText(t);
    });
    localized->SetTerm(term);
  }
  return text;
}

// Returns the button's object rather than its component, which lets the progress window keep hold
// of its cancel button. The label is a child centred on the button.
GameObject* Button(GameObject& parent, const std::string& name, int row, const std::string& term,
                   std::function<void()> onClick) {
  GameObject* o = Element(parent, name, Row(row), {600, 120});
  o->AddComponent<engine::ui::Image>();
  o->AddComponent<engine::ui::Button>()->onClick().Add(std::move(onClick));
  Line(*o, "Label", {0, 0}, term);
  return o;
}

// The root every template shares: a faded, dimming popup window of type W with a title.
template <typename W>
W* Popup(GameObject& root, ui::Window::BackBehaviour back, const char* title) {
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::CanvasGroup>();
  root.AddComponent<ui::CanvasGroupAnimations>();
  W* w = root.AddComponent<W>();
  w->SetWindowLayer(ui::WindowLayers::Popup);
  w->SetBackBehaviour(back);
  w->SetAttachBlocker(true);
  w->SetBlockerBackOnClick(false);
  w->SetAnimateTransition(true);
  // The title takes row 0, so the builders place their own content from row 1 down.
  Line(root, "Title", Row(0), title);
  return w;
}

// A question with a size line: accept goes on, decline gives up.
template <typename W>
void SizeQuestion(GameObject& root, const char* title, const char* sizeFormat) {
  // W needs the size setters as well as Retry and BackButton. Retry serves as the accept action
  // here, although nothing has failed yet.
  W* w = Popup<W>(root, ui::Window::BackBehaviour::Custom, title);
  w->SetSizeText(Line(root, "Size", Row(1)));
  w->SetSizeFormat(std::string(sizeFormat));
  w->SetUnit(std::string(Terms::UNIT));
  engine::Ref<W> self(w);
  Button(root, "Accept", 2, Terms::ACCEPT, [self] {
    if (W* x = self.get()) x->Retry();
  });
  Button(root, "Decline", 3, Terms::DECLINE, [self] {
    if (W* x = self.get()) x->BackButton();
  });
}

// A failure window: retry, optionally the Wi-Fi settings and carrier data, and close.
template <typename W>
W* Failure(GameObject& root, const char* title, bool wifi) {
  W* w = Popup<W>(root, ui::Window::BackBehaviour::Custom, title);
  engine::Ref<W> self(w);
  // Rows are handed out as buttons are added, so a left-out option leaves no gap. Close lands on
  // row 2 with only Retry above it, on row 3 with the Wi-Fi button, and on row 4 when carrier data
  // is offered too.
  int row = 1;
  Button(root, "Retry", row++, Terms::RETRY, [self] {
    if (W* x = self.get()) x->Retry();
  });
  if (wifi) {
    Button(root, "Wifi", row++, Terms::WIFI, [self] {
      if (W* x = self.get()) x->OpenWifi();
    });
  }
  // Decided at compile time, so AcceptLTE need not exist on window types that do not derive from
  // AssetErrorWifi. A plain if would still have to compile the call for them.
  if constexpr (std::is_base_of_v<AssetErrorWifi, W>) {
    // Allowing carrier data answers the window too: the download goes on over it.
    Button(root, "UseMobileData", row++, Terms::USE_MOBILE_DATA, [self] {
      if (W* x = self.get()) {
        // The consent goes first, so it is already given when Retry runs.
        x->AcceptLTE();
        x->Retry();
      }
    });
  }
  Button(root, "Close", row, Terms::CLOSE, [self] {
    if (W* x = self.get()) x->BackButton();
  });
  return w;
}

// Purely a notice: its single button takes the back path, and there is nothing to retry.
void Cancelled(GameObject& root) {
  auto* w = Popup<AssetInput>(root, ui::Window::BackBehaviour::Custom, Terms::CANCELLED_TITLE);
  engine::Ref<AssetInput> self(w);
  Button(root, "Ok", 1, Terms::OK, [self] {
    if (AssetInput* x = self.get()) x->BackButton();
  });
}

void Progress(GameObject& root) {
  // Its back behaviour closes it once a cancel has aborted the download.
  auto* w = Popup<AssetDownload>(root, ui::Window::BackBehaviour::Close, Terms::PROGRESS_TITLE);
  // The body sits at the height of row 2 (y 140). Its children at offsets 140, 0 and -140
  // therefore fall on the heights of rows 1, 2 and 3, and Cancel on row 5 stays clear of the bar.
  GameObject* body = Element(root, "Progress", Row(2), {800, 400});
  auto* progress = body->AddComponent<AssetDownloadProgress>();
  progress->SetUnit(std::string(Terms::UNIT));
  progress->SetSizeText(Line(*body, "Size", {0, 140}));
  progress->SetPercentText(Line(*body, "Percent", {0, 0}));
  GameObject* bar = Element(*body, "Bar", {0, -140}, {700, 40});
  progress->SetSlider(bar->AddComponent<engine::ui::Slider>());
  // Handed over only after its texts, unit and slider are set, so the window receives a complete
  // progress view.
  w->SetProgress(progress);
  engine::Ref<AssetDownload> self(w);
  // The window also gets the button object itself, while a press goes through BackButton like the
  // other ways of giving up in these popups.
  w->SetAbortDownloadButton(Button(root, "Cancel", 5, Terms::CANCEL, [self] {
    if (AssetDownload* x = self.get()) x->BackButton();
  }));
}

void Register(const char* address, const char* name, std::function<void(GameObject&)> build) {
  Addressables::RegisterTemplate(address, name, std::move(build));
}

}  // namespace

// Has to run before any of these addresses is opened. The builders capture nothing, so they depend
// on no state from the time of registration.
void RegisterDownloadWindowTemplates() {
  Register(Addresses::CONFIRMATION, "AssetConfirm",
           [](GameObject& root) { SizeQuestion<AssetConfirm>(root, Terms::CONFIRM_TITLE, Terms::CONFIRM_SIZE); });
  // Same window type and buttons as the confirmation; only the title and the size text differ.
  Register(Addresses::MOBILE_DATA_WARNING, "AssetMobileData", [](GameObject& root) {
    SizeQuestion<AssetConfirm>(root, Terms::MOBILE_DATA_TITLE, Terms::MOBILE_DATA_SIZE);
  });
  Register(Addresses::STORAGE, "AssetStorage",
           [](GameObject& root) { SizeQuestion<AssetStorage>(root, Terms::STORAGE_TITLE, Terms::STORAGE_SIZE); });
  Register(Addresses::DOWNLOAD, "AssetDownload", Progress);
  // Shares its window type with the generic error below; the flag adds the Wi-Fi settings button.
  Register(Addresses::NO_INTERNET, "AssetNoInternet",
           [](GameObject& root) { Failure<AssetError>(root, Terms::NO_INTERNET_TITLE, true); });
  Register(Addresses::GENERIC_ERROR, "AssetError",
           [](GameObject& root) { Failure<AssetError>(root, Terms::ERROR_TITLE, false); });
  Register(Addresses::CANCELLATION, "AssetCancelled", Cancelled);
  Register(Addresses::ERROR_WIFI, "AssetErrorWifi",
           [](GameObject& root) { Failure<AssetErrorWifi>(root, Terms::NO_INTERNET_TITLE, true); });
}

// Sets references and switches only and opens no window. The confirmation window is assigned
// although asking is off, so switching it on later needs no further setup.
void ConfigureDownloadWindows(AssetsControllerBase& controller) {
  controller.SetAskForConfirmation(false);
  controller.SetConfirmation(ui::WindowReference(Addresses::CONFIRMATION));
  controller.SetLteThreshold(true);
  controller.SetByteThreshold(AssetsControllerBase::DEFAULT_BYTE_THRESHOLD);
  controller.SetLTEWarning(ui::WindowReference(Addresses::MOBILE_DATA_WARNING));
  controller.SetDeviceStorage(true);
  controller.SetStorage(ui::WindowReference(Addresses::STORAGE));
  controller.SetDownload(ui::WindowReference(Addresses::DOWNLOAD));
  controller.SetNoInternet(ui::WindowReference(Addresses::NO_INTERNET));
  controller.SetError(ui::WindowReference(Addresses::GENERIC_ERROR));
  controller.SetCancellation(ui::WindowReference(Addresses::CANCELLATION));
}

// Can be called again: a later call returns the live holder's controller without configuring it
// anew. The result may be null, so callers have to check it.
AssetsController* CreateAssetsControllers() {
  GameObject* o = GameObject::Create("AssetsControllers");
  auto* holder = o->AddComponent<AssetsControllersHolder>();
  // Adding the holder settles which one is the instance, so the check must come after it. The
  // controller is added only past this point, which keeps a surplus object from getting a second
  // one.
  if (AssetsControllersHolder::_instance() != holder) {
    AssetsControllersHolder* live = AssetsControllersHolder::_instance();
    return live ? live->GetComponent<AssetsController>() : nullptr;
  }
  auto* controller = o->AddComponent<AssetsController>();
  ConfigureDownloadWindows(*controller);
  return controller;
}

}  // namespace ca::zepho::assets
