#include "backend/update/log.h"

namespace Zorlek {

void Log::Print(std::string_view) {}
void Log::PrintError(std::string_view) {}
void Log::PrintException(const std::exception&) {}

}  // namespace Zorlek
