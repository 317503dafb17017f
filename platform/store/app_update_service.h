#pragma once
// The store's in-app update service, as state a test or the host sets: which store installed
// the app, whether the store knows a newer version, and what the player answers to an
// immediate update. Each request is an operation routines wait on; it completes a set
// number of frames after it began (1 unless set).
#include <memory>
#include <string>

namespace engine::store {

enum class AppUpdateErrorCode { NoError = 0, ErrorRequestingInfo = 1, ErrorUpdating = 2 };
// How an immediate update ended: installed, declined by the player, or failed.
enum class AppUpdateOutcome { Installed = 0, Declined = 1, Failed = 2 };

struct AppUpdateInfo {
  bool updateAvailable = false;
  std::string availableVersion;
};

class AppUpdateOperation {
 public:
  AppUpdateOperation(int latencyFrames, AppUpdateErrorCode error, AppUpdateInfo info, AppUpdateOutcome outcome);
  bool isDone() const;
  bool keepWaiting() const { return !isDone(); }
  AppUpdateErrorCode error() const { return _error; }
  const AppUpdateInfo& info() const { return _info; }
  AppUpdateOutcome outcome() const { return _outcome; }

 private:
  unsigned long long _doneFrame;
  AppUpdateErrorCode _error;
  AppUpdateInfo _info;
  AppUpdateOutcome _outcome;
};

class AppUpdateManager {
 public:
  std::shared_ptr<AppUpdateOperation> GetAppUpdateInfo();
  std::shared_ptr<AppUpdateOperation> StartImmediateUpdate(const AppUpdateInfo& info);
};

class AppUpdateService {
 public:
  // The package name of the store that installed the app (empty: installed by hand).
  static const std::string& installerPackageName();
  static void SetInstallerPackageName(std::string name);
  // The store has a newer version (empty: none).
  static void SetAvailableVersion(std::string version);
  static void SetAnswer(AppUpdateOutcome outcome);
  static void SetInfoFails(bool fail);
  static void SetLatencyFrames(int frames);
  // What the service was asked, for the host to print.
  static int infoRequests();
  static int updatesStarted();
  static void ResetForTests();
};

}  // namespace engine::store
