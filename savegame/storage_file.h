#pragma once
// One save file: a named file under the persistent data folder whose content is a versioned
// binary payload (int32 data-layout version, then whatever the save callback writes) in the
// secure envelope. The library does not know what a save holds: its user supplies callbacks
// that write the payload and read it back, and a passkey when the file is encrypted (files
// are encrypted unless told otherwise; there is no built-in passkey).
//
// Saves are atomic: the envelope is built in memory, written to a temporary file in the
// same folder, flushed and renamed over the old file, so a failure at any point leaves the
// old file as it was. Sub paths and file names stay inside the persistent data folder.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "savegame/binary_reader.h"
#include "savegame/binary_writer.h"
#include "savegame/string_adapter.h"

namespace Tesselin::Bramblet::SaveGame {

class StorageFile {
 public:
  // The stored data-layout version is handed over unchanged; reading older layouts is the
  // callback's business.
  using LoadMethod = std::function<void(StorageFile&, BinaryReader&, std::int32_t)>;
  using SaveMethod = std::function<void(StorageFile&, BinaryWriter&)>;
  using SizeMethod = std::function<std::int32_t(StorageFile&)>;

  // An empty storage file: nothing validated or computed, not encrypted.
  StorageFile() = default;
  // Checks, in order: aSubPath absent (ArgumentNullException); aSubPath with an invalid path
  // character or a ".." segment; aFileName absent or empty; aFileName with an invalid file
  // name character or equal to ".."; a negative aDataLayoutVersion (ArgumentOutOfRangeException).
  // Absent callbacks are accepted; using them fails later.
  StorageFile(std::optional<std::string_view> aSubPath, std::optional<std::string_view> aFileName,
              std::int32_t aDataLayoutVersion, LoadMethod aLoadMethod, SaveMethod aSaveMethod,
              SaveMethod aResetMethod = nullptr);
  virtual ~StorageFile() = default;

  const std::string& SubPath() const { return m_SubPath; }
  const std::string& FileName() const { return m_FileName; }
  const std::string& FullPath() const { return m_FullPath; }
  const std::string& FullPathDir() const { return m_FullPathDir; }
  const std::string& FullPathFile() const { return m_FullPathFile; }

  std::int32_t DataLayoutVersion() const { return m_DataLayoutVersion; }
  void SetDataLayoutVersion(std::int32_t value) { m_DataLayoutVersion = value; }
  bool Encrypted() const { return m_Encrypted; }
  void SetEncrypted(bool value) { m_Encrypted = value; }
  // A flag for the library's user; the library only keeps it.
  bool CloudStored() const { return m_CloudStored; }
  void SetCloudStored(bool value) { m_CloudStored = value; }
  const Security::StringAdapter& Passkey() const { return m_Passkey; }
  void SetPasskey(Security::StringAdapter value) { m_Passkey = std::move(value); }
  // The expected payload size, so the payload buffer need not grow.
  const SizeMethod& GetSaveSizeInBytes() const { return m_GetSaveSizeInBytes; }
  void SetGetSaveSizeInBytes(SizeMethod value) { m_GetSaveSizeInBytes = std::move(value); }

  // Reads the file and hands the payload to the load callback.
  void Load();
  // Writes the payload from the save callback.
  void Save();
  // Writes the payload from the reset callback, then loads it.
  void Reset();
  bool Exists() const;
  void Delete();
  // Moves the file (when there is one) to another sub path and name under the persistent
  // data folder; the destination folder must exist and the destination file must not.
  void Move(std::optional<std::string_view> aNewSubPath, std::optional<std::string_view> aNewFileName);
  // Moves the file to the top of the persistent data folder under a new name.
  void Rename(std::optional<std::string_view> aNewFileName);

  virtual void Dispose();
  virtual void Dispose(bool disposing);

 private:
  struct Paths {
    std::string subPath;
    std::string fullPath;
    std::string fullPathDir;
    std::string fullPathFile;
  };
  static Paths CheckAndComputePaths(std::optional<std::string_view> aSubPath,
                                    std::optional<std::string_view> aFileName);
  void SavePayload(const SaveMethod& method, const char* methodName);

  std::string m_SubPath;
  std::string m_FileName;
  std::string m_FullPath;
  std::string m_FullPathDir;
  std::string m_FullPathFile;
  std::int32_t m_DataLayoutVersion = 0;
  bool m_Encrypted = false;
  bool m_CloudStored = false;
  LoadMethod m_OnLoad;
  SaveMethod m_OnSave;
  SaveMethod m_OnReset;
  SizeMethod m_GetSaveSizeInBytes;
  Security::StringAdapter m_Passkey;
  bool m_disposedValue = false;
};

}  // namespace Tesselin::Bramblet::SaveGame
