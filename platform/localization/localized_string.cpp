/*
 * Looks the term up on every read, so a changed language shows without any refresh.
 */
#include "platform/localization/localized_string.h"

#include "platform/localization/localization.h"

namespace engine::localization {

std::string LocalizedString::ToString() const { return Localization::GetTranslation(mTerm); }

}  // namespace engine::localization
