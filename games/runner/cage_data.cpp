/*
 * Fills a cage asset's badge reference and facing from JSON; the saved record is not read here.
 */
#include "games/runner/cage_data.h"

#include "core/catalogue/asset_fields.h"

namespace ca::zepho::runner {

void CageData::FromJson(const nlohmann::json& doc) {
  fields::ReadSprite(doc, "_badgeRef", _badgeRef);
  fields::Read(doc, "_lookToRight", _lookToRight);
}

}  // namespace ca::zepho::runner
