#pragma once
// Application-wide state: folders, version, build flags, frame rate, loading priority, quit.
#include <filesystem>
#include <string>

namespace engine {

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

enum class RuntimePlatform { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2, LinuxEditor = 3 };

class Application {
 public:
  // The persistent data folder (the host sets it before the first frame).
  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  // The folder of packaged (built-in) content shipped with the app.
  static const std::filesystem::path& streamingAssetsPath();
  static void SetStreamingAssetsPath(std::filesystem::path path);

  static const std::string& version();
  static void SetVersion(std::string version);
  static bool isEditor();
  static void SetIsEditor(bool value);
  static bool isDebugBuild();
  static void SetIsDebugBuild(bool value);
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform value);
  static bool isMobilePlatform();

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static ThreadPriority backgroundLoadingPriority();
  static void SetBackgroundLoadingPriority(ThreadPriority p);

  // Quitting: Quit() asks the host to stop after the current frame; isQuitting is true
  // from the moment the quit broadcast starts.
  static void Quit(int exitCode = 0);
  static bool quitRequested();
  static int exitCode();
  static bool isQuitting();
  static bool isFocused();

  // Back to the state of a fresh start (tests).
  static void ResetForTests();

 private:
  friend class Engine;
  static void SetQuitting(bool value);
  static void SetFocused(bool value);
};

}  // namespace engine
