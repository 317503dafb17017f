#pragma once
// The templates of the collection: the dinosaur icon of the current lines (also for the
// wishlist and the game pickers, with the marks they show), the series section and the
// collection window under screens::COLLECTION.
//
// The icons' backgrounds, the filter buttons and the sections follow the catalogue loaded
// when a copy is built: one background per paddock the current lines use, one filter
// button per diet and per paddock, in name order.
//
// Object names inside, for tests and the app host:
//   DinoIcon: "Icon", "TimedIcon", "Progress/Trophy", "Progress/Badges/Badge0".."Badge2"
//   Section: "Owned" (the owned grid, with its "SerieIcon"), "Locked" (likewise)
//   Collection: "Filters/<diet or paddock asset name>", "Filters/CloseFilter",
//               "Content/Wildmere", "Content/Vantelo", "Content/Orvinet", "Content/Emberfall",
//               "Content/LockText", "Content/UnlockText", "Content/LegacyRow/Open",
//               "Content/LegacyRow/Download"
#include <string>

#include "screens/collection/dino_icon_base.h"

namespace ca::zepho::ui {

struct DinoIconOptions {
  // Always in the unlocked colours (the wishlist's rows).
  bool forceUnlocked = false;
  // The mission-of-the-week mark.
  bool timedIcon = false;
  // The game-result marks: the holder is active, with the trophy and/or the badge.
  bool progress = false;
  bool trophy = false;
  bool badge = false;
};

// Picture names the templates use.
struct CollectionSprites {
  static std::string PaddockBackground(const std::string& paddock) { return "IconBackground_" + paddock; }
  static std::string OrvinetBackground(const std::string& paddock) { return "IconBackgroundOrvinet_" + paddock; }
  static std::string EmberfallBackground(int i) { return "IconBackgroundEmberfall_" + std::to_string(i); }
  static constexpr int EMBERFALL_BACKGROUNDS = 3;
  static std::string Trophy(int i) {
    static const char* names[] = {"TrophyBronze", "TrophySilver", "TrophyGold"};
    return names[i];
  }
  static std::string Filter(const std::string& asset, bool selected) {
    return "Filter_" + asset + (selected ? "_Selected" : "");
  }
};

struct CollectionTerms {
  static constexpr const char* LOCKED_HINT = "Collection/LockedHint";
  static constexpr const char* UNLOCKED_HINT = "Collection/UnlockedHint";
  static constexpr const char* LEGACY = "Collection/Legacy";
};

DinoIconTemplate DinoIconUpdatedTemplate(const DinoIconOptions& options = {});
// A section of the current collection (its root carries a CollectionSerieIconUpdated).
engine::content::PrefabAsset CollectionSectionTemplate();

void RegisterCollectionTemplates();

}  // namespace ca::zepho::ui
