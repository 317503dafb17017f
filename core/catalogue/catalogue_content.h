#pragma once
// How the catalogue's authored content reaches the app.
//
// Every content asset (series, dinosaurs, toys, filters, placement and fun-fact data,
// runner cages, the weekly defaults) is a JSON data asset under the resources folder,
// named by its path there ("catalogue/series/orvinet"); links between assets are those
// paths. The series are also addressable: each series GUID is registered with the content
// system as a built-in data asset, so the catalogue loads its series through the content
// system as the start-up expects, and gets the very asset the dinosaurs link to.
//
// "catalogue/catalogue.json" holds the GUID of every series, the start-up scene's series
// references (the catalogue component's editor fields) and the paths of the weekly
// defaults.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ca::zepho {

class DinosaurDatabase;

class CatalogueContent {
 public:
  static inline const std::string CONFIG_PATH = "catalogue/catalogue";

  // Makes every catalogue asset type known to the asset loader under its full name
  // ("ca.zepho.DinosaurOrvinet"). Done again after every engine reset.
  static void RegisterTypes();
  // Registers the series GUIDs of `config` ("series": {"<guid>": "<asset path>"}) with the
  // content system.
  static void RegisterSeries(const nlohmann::json& config);
  // Loads the weekly defaults named in `config` ("weekly": [paths]), which become the
  // unique assets of their types.
  static void LoadWeeklyDefaults(const nlohmann::json& config);
  // Reads "catalogue/catalogue.json" from the resources folder; none when it is missing
  // or unreadable (logged).
  static std::optional<nlohmann::json> ReadConfig();
  // All of the above, and the series references given to `database` when there is one.
  static bool Install(DinosaurDatabase* database);
};

}  // namespace ca::zepho
