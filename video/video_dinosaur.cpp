/*
 * Finds out whether the selected dinosaur has videos and sets the window's video button to match.
 * Start builds the address and asks the server, at once or through the connectivity gate; the
 * answer is parsed into _videoDataList and the button is switched on, or off on failure.
 * OpenVideoDinosaur later hands that list to the player window. An empty address is the signal for
 * "no video", and it passes between SetUrl and CallServer through _url.
 */
#include "video/video_dinosaur.h"

#include <fmt/format.h>

#include <any>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/legacy_content.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "screens/cards/dino_window_base.h"
#include "video/manage_internet_error.h"
#include "video/video_request.h"

namespace ca::zepho {

using engine::device::Device;
using engine::device::NetworkReachability;

const UrlVideoData& VideoDinosaur::Data() const {
  if (const UrlVideoData* d = _urlVideoData.get()) return *d;
  return *UrlVideoData::Default();
}

void VideoDinosaur::Start() {
  // Without a network nothing is requested and the button stays as it was.
  if (Device::internetReachability() == NetworkReachability::NotReachable) return;
  SetUrl();
  engine::Ref<VideoDinosaur> self(this);
  // The gate may run this later, so it holds a Ref and checks that the component still exists.
  auto call = [self] {
    if (auto* v = self.get()) v->CallServer();
  };
  if (auto* gate = gameObject()->GetComponent<ManageInternetError>())
    gate->Init(call);
  else
    call();
}

void VideoDinosaur::SetUrl() {
  // Cleared first, so each early return below leaves an empty address and not that of an earlier
  // dinosaur.
  _url.clear();
  const DinosaurBase* dino = DinoSelection::_current();
  if (!dino || dino->_videoID == -1) return;
  // Special cards carry their id inside the name key. Others use the number padded to three
  // digits: 7 becomes "007".
  std::string id = dynamic_cast<const legacy::DinosaurSpecialCard*>(dino) ? ConvertNameToDinoId(dino->_nameKey)
                                                                          : fmt::format("{:03}", dino->_videoID);
  if (id.empty()) return;
  const UrlVideoData& data = Data();
  // With the default texts, number 7 gives the card address, the language code, then
  // "/dinosaur/007.model.json".
  _url = data._dinocard() + engine::localization::Localization::CurrentLanguageCode() + data._dinoInfix + id +
         data._dinoSuffix;
}

void VideoDinosaur::CallServer() {
  // True for an empty address and for one of blanks only; both count as a failure without a
  // request.
  if (_url.find_first_not_of(" \t\r\n\f\v") == std::string::npos) {
    OnServerDinoCardFail();
    return;
  }
  engine::Ref<VideoDinosaur> self(this);
  StartCoroutine(VideoRequest::Send(
      _url, Data(),
      [self](const std::string& response) {
        if (auto* v = self.get()) v->OnServerDinoCardSuccess(response);
      },
      [self] {
        if (auto* v = self.get()) v->OnServerDinoCardFail();
      },
      {}, _timeout));
}

// Splits the key at underscores and takes the fourth part: "A_B_C_12" gives "12", returned as
// "012", while "A_B_C_123" gives "123" unchanged. Two underscores in a row make an empty part,
// which counts.
std::string VideoDinosaur::ConvertNameToDinoId(const std::string& dinoName) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = dinoName.find('_'); at != std::string::npos; at = dinoName.find('_', start)) {
    parts.push_back(dinoName.substr(start, at - start));
    start = at + 1;
  }
  // The piece after the last underscore, or the whole name when there is none.
  parts.push_back(dinoName.substr(start));
  if (parts.size() < 4) {
    engine::Debug::LogWarningFormat("VideoDinosaur: the name key \"{}\" has no video id", dinoName);
    return "";
  }
  const std::string& id = parts[3];
  return id.size() == 3 ? id : "0" + id;
}

std::optional<std::vector<VideoData>> VideoDinosaur::ParserDinoVideo(const std::string& response) {
  if (response.empty()) return std::nullopt;
  std::string cleaned = RemoveHTMLSymbol(response);
  // Drops answers such as "null" or "{}" without a warning.
  if (cleaned.size() <= 4) return std::nullopt;
  auto doc = nlohmann::ordered_json::parse(cleaned, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Debug::LogWarning("VideoDinosaur: the answer is not a JSON object");
    return std::nullopt;
  }
  auto items = doc.find("items");
  if (items == doc.end() || !items->is_array()) {
    engine::Debug::LogWarning("VideoDinosaur: the answer has no \"items\" list");
    return std::nullopt;
  }
  ItemElement top;
  // Borrows ItemElement for its ValueText, so a title that is missing gives empty text and one
  // that is not a string its JSON form.
  if (auto title = doc.find("title"); title != doc.end()) top.value = *title;
  std::string title = top.ValueText();

  std::vector<VideoData> list;
  for (const auto& item : *items) {
    VideoData video;
    video.VideoTitle = title;
    const nlohmann::ordered_json* elements = nullptr;
    if (item.is_object()) {
      if (auto content = item.find("video_content"); content != item.end() && content->is_object()) {
        // Points into doc, which outlives the loop and is not changed in it, so nothing is copied.
        if (auto e = content->find("elements"); e != content->end() && e->is_object()) elements = &*e;
      }
    }
    if (elements) {
      // Elements are told apart by the title inside them, not by their key. If a title occurs
      // twice, the later one wins.
      for (const auto& [name, value] : elements->items()) {
        ItemElement element = ItemElement::FromJson(value);
        if (element.title == ELEMENT_VIDEO)
          video.VideoURL = element.ValueText();
        else if (element.title == ELEMENT_DESCRIPTION)
          video._descriptionUrl = element.ValueText();
        else if (element.title == ELEMENT_THUMBNAIL)
          video.ThumbnailURL = element.ValueText();
      }
    }
    // An item without usable elements is still added, with just the title, so the list has one
    // entry per item.
    list.push_back(std::move(video));
  }
  return list;
}

void VideoDinosaur::OnServerDinoCardSuccess(const std::string& response) {
  // Assigned before the check, so an unusable answer also clears a list from an earlier one.
  _videoDataList = ParserDinoVideo(response);
  if (!_videoDataList) {
    OnServerDinoCardFail();
    return;
  }
  SetVideoButton(true);
}

void VideoDinosaur::OnServerDinoCardFail() { SetVideoButton(false); }

void VideoDinosaur::SetVideoButton(bool active) {
  if (auto* window = gameObject()->GetComponent<ui::DinoWindowBase>()) window->SetVideoButton(active);
}

void VideoDinosaur::OpenVideoDinosaur() {
  if (ui::Window* shown = ui::UI::GetWindow(ui::WindowLayers::Middleground)) shown->Hide();
  // The player gets its own copy of the list and starts at the first video. If no answer has been
  // stored, it gets an empty playlist.
  ui::UI::Open(_videoPlayerPanel, std::any(VideoPlayer(0, _videoDataList.value_or(std::vector<VideoData>{}))));
}

}  // namespace ca::zepho
