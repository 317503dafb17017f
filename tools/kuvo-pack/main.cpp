// kuvo-pack: makes the sample bundle files of a content catalogue, for the local backend
// to serve under /content/.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/kuvo-pack/content_pack.h"

int main(int argc, char** argv) {
  std::string catalog = (std::filesystem::path(KUVO_DATA_DIR) / "catalogue" / "content_catalog.json").string();
  std::string out;

  CLI::App app{"Makes the bundle files a Kuvo content catalogue names"};
  app.add_option("--catalog", catalog, "The content catalogue (JSON)")->capture_default_str();
  app.add_option("--out", out, "Folder the bundle files go into")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit prints the message or the help and returns the library's code: 0 for --help, another
    // value for a mistake.
    return app.exit(e);
  }

  kuvo::pack::PackResult result;
  try {
    // A faulty catalogue throws before any file is touched, but a failed write can leave the files
    // of earlier bundles in place.
    result = kuvo::pack::PackCatalogFile(catalog, out);
  } catch (const std::exception& e) {
    std::cerr << "kuvo-pack: " << e.what() << "\n";
    return 1;
  }
  // Warnings go to the error stream, so the standard output holds just the list of files and the
  // totals.
  for (const auto& warning : result.warnings) std::cerr << "kuvo-pack: warning: " << warning << "\n";
  int written = 0;
  for (const auto& b : result.bundles) {
    written += b.written ? 1 : 0;
    std::cout << "kuvo-pack: " << (b.written ? "wrote " : "kept ") << b.file.string() << " (" << b.size
              << " bytes)\n";
  }
  // Each bundle was either written or kept, so the rest is a subtraction: 3 bundles with 1 written
  // print "1 written, 2 kept".
  std::cout << "kuvo-pack: " << written << " written, " << result.bundles.size() - written << " kept in " << out
            << "\n";
  return 0;
}
