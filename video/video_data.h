#pragma once
// The videos of the video service as the app keeps them: one video (VideoData), the
// playlist cursor handed to the player window (VideoPlayer), and the elements of the
// service's two documents as the JSON reader fills them (GalleryElement, ItemElement).
//
// Also the two text clean-ups both documents go through: RemoveHTMLSymbol before parsing
// (entities) and StripTags when a description is read (markup).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ca::zepho {

class VideoData {
 public:
  // Unset members read as the empty text.
  std::string VideoTitle;
  std::string ThumbnailURL;
  std::string VideoURL;
  std::string _descriptionUrl;  // as received; may hold markup
  std::string PublishedDate;    // "MM/dd/yyyy"
  std::string Featured;

  // The description without its markup.
  std::string DescriptionURL() const;
  void SetDescriptionURL(std::string value) { _descriptionUrl = std::move(value); }
};

// A playlist and the index of the video it is at.
class VideoPlayer {
 public:
  VideoPlayer(int index, std::vector<VideoData> list) : _videoDatas(std::move(list)), _indexVideo(index) {}
  std::vector<VideoData> _videoDatas;
  int _indexVideo = 0;
};

// One element of the gallery's "results".
struct GalleryElement {
  std::optional<std::string> title, imageURL, videoURL, description, publish_date, featured_video;
  // Members that are missing (or not text) stay unset.
  static GalleryElement FromJson(const nlohmann::ordered_json& element);
};

// One element of a dinosaur video's "elements".
struct ItemElement {
  std::string title;
  nlohmann::ordered_json value;
  std::string type;
  // The value as text: a string's own characters, anything else as JSON.
  std::string ValueText() const;
  static ItemElement FromJson(const nlohmann::ordered_json& element);
};

// Every "&quot;" becomes a backslash and a quote, so that an entity inside a JSON string
// stays a valid escaped quote; then every "&nbsp;" becomes one space.
std::string RemoveHTMLSymbol(std::string text);
// Every "<...>" (the shortest, within one line) removed.
std::string StripTags(const std::string& text);

}  // namespace ca::zepho
