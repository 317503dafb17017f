#pragma once
// Positions on the home globe and on the fun-fact map, in groups of countries.
//
// The groups are shuffled when the asset is enabled, and a lookup that uses a group moves
// it to the end of the list, so successive markers come from different groups.
#include <string>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/resources.h"

namespace ca::zepho {

class WorldPosition : public engine::ScriptableObject {
 public:
  struct Country {
    std::string _name;
    engine::Vector2 _longitudeLattitude;  // longitude, latitude
  };
  struct FunFactCountry {
    std::string _name;
    engine::Vector2 _longitudeLattitude;
    engine::Vector2 _funFactPos;  // the position on the fun-fact map
  };
  struct FunFactAndOrvinet {
    std::string _name;
    std::vector<FunFactCountry> _funFactCountry;
    std::vector<Country> _orvinetCountry;  // places for Orvinet game markers
  };

  void FromJson(const nlohmann::json& doc) override;
  void OnEnable() override;

  // The globe position of the named fun-fact country (its group moves to the end); zero when none.
  engine::Vector2 GetLongLat(const std::string& CountryName);
  // A place for an Orvinet marker that is not named `paddockName` (its group moves to the end).
  engine::Vector2 GetOrvinetPos(const std::string& paddockName);
  engine::Vector2 GetOrvinetPos();
  // The fun-fact map position of the named country; no group moves.
  engine::Vector2 GetMercatorPos(const std::string& CountryName) const;
  // Every fun-fact country name, sorted (an authoring aid).
  std::vector<std::string> GetCountryOptions() const;
  // Moves the group at `index` to the end; an index outside the list changes nothing.
  void MoveToEndList(int index);

  const std::vector<FunFactAndOrvinet>& countries() const { return _countries; }

  engine::Vector2 _nurturingLongitudeLatitude;

 private:
  engine::Vector2 FindOrvinet(const std::string* excluded);
  std::vector<FunFactAndOrvinet> _countries;
};

}  // namespace ca::zepho
