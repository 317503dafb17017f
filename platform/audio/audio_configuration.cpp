/*
 * Turns a JSON document into the audio manager's groups and playlists, and into lasting controller
 * objects. Apply first reads and checks its entries through List, Name and Length, which throw
 * through Bad, and only then creates anything in AudioManager. CreatePlaylistControllers reads its
 * own list in a separate call and builds the objects as it goes.
 */
#include "platform/audio/audio_configuration.h"

#include <stdexcept>
#include <string>

#include "platform/audio/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/playlist_controller.h"
#include "platform/engine/scene.h"

namespace engine::audio {
namespace {

[[noreturn]] void Bad(const std::string& what) { throw std::invalid_argument("Audio configuration: " + what); }

// A missing or null entry reads as an empty list; the static array gives the returned reference
// something lasting to point to.
const nlohmann::json& List(const nlohmann::json& doc, const char* name) {
  static const nlohmann::json none = nlohmann::json::array();
  auto it = doc.find(name);
  if (it == doc.end() || it->is_null()) return none;
  if (!it->is_array()) Bad(std::string("\"") + name + "\" is not a list");
  return *it;
}

std::string Name(const nlohmann::json& entry, const char* what) {
  // The tests run in this order because `[]` on a const value needs an object that has the key.
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
      entry["name"].get<std::string>().empty())
    Bad(std::string("a ") + what + " has no name");
  return entry["name"].get<std::string>();
}

float Length(const nlohmann::json& v, const std::string& where) {
  // Zero passes, and `where` tells in the message which entry failed.
  if (!v.is_number() || v.get<double>() < 0) Bad(where + ": a length is not a number of seconds");
  return v.get<float>();
}

struct Group {
  std::string name, bus;
  std::vector<float> variations;
};
struct List_ {
  std::string name;
  std::vector<PlaylistClip> clips;
};

}  // namespace

void AudioConfigurationFile::Apply(const nlohmann::json& doc) {
  if (!doc.is_object()) Bad("the document is not an object");
  // Read everything first, so that a malformed document creates nothing.
  std::vector<Group> groups;
  for (const auto& g : List(doc, "soundGroups")) {
    Group group{Name(g, "sound group"), "", {}};
    if (auto b = g.find("bus"); b != g.end() && !b->is_null()) {
      if (!b->is_string()) Bad("sound group '" + group.name + "': the bus is not a text");
      group.bus = b->get<std::string>();
    }
    for (const auto& v : List(g, "variations"))
      group.variations.push_back(Length(v, "sound group '" + group.name + "'"));
    if (group.variations.empty()) Bad("sound group '" + group.name + "' has no variation");
    groups.push_back(std::move(group));
  }
  std::vector<List_> playlists;
  for (const auto& p : List(doc, "playlists")) {
    List_ list{Name(p, "playlist"), {}};
    for (const auto& c : List(p, "clips")) {
      std::string where = "playlist '" + list.name + "'";
      // Name runs first and proves that the clip is an object, which `value` requires. A missing
      // length becomes null, which Length refuses.
      list.clips.push_back({Name(c, "clip"), Length(c.value("length", nlohmann::json()), where)});
    }
    playlists.push_back(std::move(list));
  }
  // Without the entry, the manager's current time is written back unchanged.
  float crossFade = AudioManager::crossFadeTime();
  if (auto c = doc.find("crossFadeTime"); c != doc.end() && !c->is_null()) crossFade = Length(*c, "crossFadeTime");

  // A name listed twice ends up with its last entry, since creating replaces.
  for (auto& g : groups) AudioManager::CreateSoundGroup(g.name, std::move(g.variations), g.bus);
  for (auto& p : playlists) AudioManager::CreatePlaylist(p.name, std::move(p.clips));
  AudioManager::SetCrossFadeTime(crossFade);
}

std::vector<PlaylistController*> AudioConfigurationFile::CreatePlaylistControllers(const nlohmann::json& doc) {
  std::vector<PlaylistController*> out;
  // Unlike Apply, this answers a non-object with an empty result, not an exception.
  if (!doc.is_object()) return out;
  for (const auto& c : List(doc, "playlistControllers")) {
    std::string name = Name(c, "playlist controller");
    auto* o = GameObject::Create(name);
    o->AddComponent<AudioSource>();
    o->AddComponent<AudioSource>();
    auto* controller = o->AddComponent<PlaylistController>();
    // For a missing or non-text playlist, ChangePlaylist is not called.
    if (auto p = c.find("playlist"); p != c.end() && p->is_string())
      controller->ChangePlaylist(p->get<std::string>(), false);
    SceneManager::DontDestroyOnLoad(o);
    out.push_back(controller);
  }
  return out;
}

}  // namespace engine::audio
