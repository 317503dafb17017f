/*
 * Computes a save file's paths under the persistent data folder and moves a versioned payload
 * between that file and the user's callbacks. Saving goes from callback to payload to envelope to
 * disk, and loading unwinds the same layers, so the version int written first is also the first
 * value read. Construction and moving share one path check, which keeps the stored paths
 * consistent with each other. Disposal drops only the callbacks; paths and passkey stay.
 */
#include "savegame/storage_file.h"

#include <exception>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/files.h"
#include "savegame/errors.h"
#include "savegame/file_system.h"
#include "savegame/memory_stream.h"
#include "savegame/path.h"
#include "savegame/secure_file.h"

namespace Tesselin::Bramblet::SaveGame {

namespace {

using Serialization::SerializationException;

constexpr const char* kIllegalCharacters = "Argument contains illegal characters.";
constexpr const char* kLeavesDataFolder = "Argument must not lead out of the persistent data folder.";
constexpr std::int32_t kDefaultPayloadCapacity = 1024;

// Trailing separators are cut so that the caller can add exactly one: "/data/app/" becomes
// "/data/app". A lone "/" is kept, because the loop stops at one character.
std::string PersistentFolder() {
  std::string folder = engine::Application::persistentDataPath().string();
  while (folder.size() > 1 && folder.back() == IO::Path::DirectorySeparatorChar) folder.pop_back();
  return folder;
}

// Runs a user callback; any failure (a missing callback included) becomes the library's
// error with the failure inside.
template <typename Call>
void RunCallback(bool present, const std::string& message, Call&& call) {
  try {
    // Thrown inside the try, so a missing callback takes the same route as one that fails and ends
    // up as the inner exception.
    if (!present) throw Exception("No callback was given for this operation.");
    call();
  } catch (...) {
    throw SerializationException(message, std::current_exception());
  }
}

}  // namespace

StorageFile::StorageFile(std::optional<std::string_view> aSubPath, std::optional<std::string_view> aFileName,
                         std::int32_t aDataLayoutVersion, LoadMethod aLoadMethod, SaveMethod aSaveMethod,
                         SaveMethod aResetMethod) {
  Paths paths = CheckAndComputePaths(aSubPath, aFileName);
  if (aDataLayoutVersion < 0) {
    throw ArgumentOutOfRangeException("aDataLayoutVersion", aDataLayoutVersion,
                                      "Argument must be greater than or equal to 0.");
  }
  m_SubPath = std::move(paths.subPath);
  // Dereferencing is fine here because CheckAndComputePaths has already thrown for an absent name.
  m_FileName = std::string(*aFileName);
  m_FullPath = std::move(paths.fullPath);
  m_FullPathDir = std::move(paths.fullPathDir);
  m_FullPathFile = std::move(paths.fullPathFile);
  m_DataLayoutVersion = aDataLayoutVersion;
  // Encryption starts on here, while a default-constructed object has it off, so a passkey has to
  // be set before the first Save.
  m_Encrypted = true;
  m_CloudStored = true;
  m_OnLoad = std::move(aLoadMethod);
  m_OnSave = std::move(aSaveMethod);
  m_OnReset = std::move(aResetMethod);
}

StorageFile::Paths StorageFile::CheckAndComputePaths(std::optional<std::string_view> aSubPath,
                                                     std::optional<std::string_view> aFileName) {
  if (!aSubPath) throw ArgumentNullException("aSubPath");
  // The raw text is checked, before Sanitize gets a chance to change it.
  if (IO::PathExt::ContainsInvalidPathChars(*aSubPath)) throw ArgumentException(kIllegalCharacters, "aSubPath");
  Paths paths;
  paths.subPath = IO::PathExt::Sanitize(*aSubPath);
  // Sanitising already makes the sub path relative; ".." segments are what is left that
  // could climb out of the data folder.
  if (!engine::files::IsSafeRelativePath(paths.subPath)) throw ArgumentException(kLeavesDataFolder, "aSubPath");
  if (!aFileName || aFileName->empty()) throw ArgumentException("Argument cannot be null or empty.", "aFileName");
  if (IO::PathExt::ContainsInvalidFileNameChars(*aFileName)) throw ArgumentException(kIllegalCharacters, "aFileName");
  if (!engine::files::IsSafeRelativePath(std::string(*aFileName))) {
    throw ArgumentException(kLeavesDataFolder, "aFileName");
  }

  // The last character is dropped to get the folder, which relies on the sanitised sub path being
  // empty or ending in a separator. With "/data" and "slots/" the results are "/data/slots/",
  // "/data/slots" and, for "a.sav", "/data/slots/a.sav"; an empty sub path gives "/data/" and
  // "/data".
  paths.fullPath = PersistentFolder() + IO::Path::DirectorySeparatorChar + paths.subPath;
  paths.fullPathDir = paths.fullPath.substr(0, paths.fullPath.size() - 1);
  paths.fullPathFile = paths.fullPath + std::string(*aFileName);
  return paths;
}

void StorageFile::Load() {
  if (!IO::File::Exists(m_FullPathFile)) throw SerializationException("File not found (" + m_FullPathFile + ").");

  MemoryStream file(engine::files::ReadAllBytes(m_FullPathFile));
  // Only the passkey is passed on; m_Encrypted plays no part in loading.
  MemoryStream payload(Security::SecureFile::ReadSecureFile(m_Passkey.Text(), file));
  BinaryReader reader(payload);
  // Taken off before the callback runs, so the callback's reader starts just after the four
  // version bytes.
  const std::int32_t storedVersion = reader.ReadInt32();
  RunCallback(static_cast<bool>(m_OnLoad), "Error in OnLoad(StorageFile, BinaryReader, int) delegate.",
              [&] { m_OnLoad(*this, reader, storedVersion); });
}

void StorageFile::Save() { SavePayload(m_OnSave, "OnSave"); }

void StorageFile::Reset() {
  // Checked first, so a missing reset callback leaves the existing file and its folder untouched.
  if (!m_OnReset) {
    throw ArgumentNullException("aResetMethod", "No reset method was given at construction of StorageFile object.");
  }
  // The file is already replaced when Load runs, so a failure in the load callback leaves the
  // reset content on disk.
  SavePayload(m_OnReset, "OnReset");
  Load();
}

void StorageFile::SavePayload(const SaveMethod& method, const char* methodName) {
  if (!IO::Directory::Exists(m_FullPathDir)) IO::Directory::CreateDirectory(m_FullPathDir);

  // The size callback runs outside RunCallback, so its exceptions reach the caller unwrapped. The
  // size it gives should count the four version bytes too, since they go into the same buffer.
  MemoryStream payload(m_GetSaveSizeInBytes ? m_GetSaveSizeInBytes(*this) : kDefaultPayloadCapacity);
  BinaryWriter writer(payload);
  writer.WriteInt32(m_DataLayoutVersion);
  RunCallback(static_cast<bool>(method),
              std::string("Error in ") + methodName + "(StorageFile, BinaryWriter) delegate.",
              [&] { method(*this, writer); });

  // The envelope checks its arguments (a passkey when encrypting) before writing anything,
  // and it is built whole in memory, so the file is only touched by the atomic replace.
  MemoryStream envelope(0);
  Security::SecureFile::WriteSecureFile(m_Encrypted, m_Passkey.Text(), payload.Buffer(), envelope);
  engine::files::WriteAllBytesAtomic(m_FullPathFile, envelope.Buffer());
}

bool StorageFile::Exists() const { return IO::File::Exists(m_FullPathFile); }

void StorageFile::Delete() {
  if (Exists()) IO::File::Delete(m_FullPathFile);
}

void StorageFile::Move(std::optional<std::string_view> aNewSubPath, std::optional<std::string_view> aNewFileName) {
  Paths paths = CheckAndComputePaths(aNewSubPath, aNewFileName);
  // The members change only after the move has succeeded, so an exception leaves the object on its
  // old file. With no file yet, just the paths change and the next Save writes to the new place.
  if (Exists()) IO::File::Move(m_FullPathFile, paths.fullPathFile);
  m_SubPath = std::move(paths.subPath);
  m_FileName = std::string(*aNewFileName);
  m_FullPath = std::move(paths.fullPath);
  m_FullPathDir = std::move(paths.fullPathDir);
  m_FullPathFile = std::move(paths.fullPathFile);
}

// An empty view is not an absent one: it passes the null check and stands for the data folder
// itself, so any current sub path is dropped.
void StorageFile::Rename(std::optional<std::string_view> aNewFileName) { Move(std::string_view(), aNewFileName); }

void StorageFile::Dispose() { Dispose(true); }

// Later calls do nothing, even Dispose(true) after Dispose(false). Once the callbacks are gone,
// Save and Reset throw, and so does Load, while Exists, Delete and Move still work.
void StorageFile::Dispose(bool disposing) {
  if (m_disposedValue) return;
  if (disposing) {
    m_OnLoad = nullptr;
    m_OnSave = nullptr;
    m_OnReset = nullptr;
    m_GetSaveSizeInBytes = nullptr;
  }
  m_disposedValue = true;
}

}  // namespace Tesselin::Bramblet::SaveGame
