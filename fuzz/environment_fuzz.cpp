// The environment file the CMS serves: which backend the app's version uses.
#include "backend/appcms/app_environment.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kuvo::fuzz::Rejected([&] { ca::zepho::AppEnvironment::AppEnvironments::FromJson(kuvo::fuzz::Text(data, size)); });
  return 0;
}
