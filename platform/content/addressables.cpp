/*
 * Turns content keys into assets, objects and scenes, with all bookkeeping in one State reached
 * through S(). A request waits for the catalogue (WhenReady), finds the locations of its key,
 * acquires their bundles as a group (StartGroup), then builds from the registered builders and
 * completes its handle. Bundles are counted by reference: a group holds one reference on each and
 * gives them back together. Work is put off with Later, which drops it after a reset, or polled by
 * Tick at the engine's input step. Templates without a catalogue entry skip the bundles and wait
 * in a queue of their own.
 */
#include "platform/content/addressables.h"

#include <cctype>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "platform/content/asset_bundle.h"
#include "platform/content/bundle_store.h"
#include "platform/content/resource_provider.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"

namespace engine::content {
namespace fs = std::filesystem;
namespace {

// latency delays only instantiations that have no catalogue entry. fail makes instantiating the
// template fail; loading it as a PrefabAsset does not look at the flag.
struct Template {
  std::string name;
  TemplateBuilder build;
  int latency = 0;
  bool fail = false;
};

// The builder's result is type-erased, so type is what ties it to the type a caller asks for.
struct AssetEntry {
  std::type_index type;
  detail::ErasedBuilder build;
};

struct SceneEntry {
  std::string sceneName;
  SceneManager::Builder build;
};

// A template instantiated without a catalogue entry (no bundle to wait for).
struct Pending {
  std::string key;
  Ref<Transform> parent;
  // Tells a parent destroyed during the wait, which fails the request, from no parent given.
  bool hasParent = false;
  int framesLeft = 0;
  AsyncOperationHandle<GameObject*> handle;
};

// One bundle that is loading or loaded, listed in State::bundles under its primary key. refs
// counts everyone who acquired it, including those still waiting for the load to end.
struct BundleRecord {
  std::shared_ptr<const ResourceLocation> location;
  std::shared_ptr<IResourceProvider> provider;
  std::shared_ptr<ProvideHandle::State> provide;
  bool loaded = false;
  int refs = 0;
  std::shared_ptr<IAssetBundleResource> resource;
  std::vector<std::function<void(bool, const std::string&)>> waiters;
  // Taken once when the load succeeds, so that a group's Status can go on counting the bundle's
  // bytes.
  DownloadStatus finalStatus;
};

// Bundles acquired together for one operation; given back together.
struct BundleGroup {
  LocationList bundles;
  // The bundles this group has to give back. A name is added when its bundle has loaded, so one
  // that failed is never released.
  std::vector<std::string> held;
  // Bundles whose load has not ended yet, well or badly.
  std::size_t pending = 0;
  std::string error;
  bool released = false;
  std::function<void(const std::string&)> done;
  void Release();
  float Progress() const;
  DownloadStatus Status() const;
};

// One LoadAsset call, listed under its id until ReleaseLoad. asset serves only to identify the
// load from a pointer; it does not keep the object alive.
struct AssetLoad {
  std::shared_ptr<BundleGroup> group;
  const void* asset = nullptr;
  bool released = false;
};

// None also stands for a catalogue that was replaced and must be read again. Failed is not final:
// the next request that needs the catalogue goes back to Running.
enum class InitPhase { None, Running, Done, Failed };

struct State {
  InitPhase init = InitPhase::None;
  // Setting one of these two clears the other, and LoadCatalog prefers either to catalogPath.
  std::optional<ContentCatalog> givenCatalog;
  std::optional<std::string> givenJson;
  fs::path catalogPath;
  ContentCatalog catalog;
  std::string initError;
  std::vector<std::function<void(bool)>> initWaiters;
  AsyncOperationHandle<bool> initHandle;

  std::map<std::string, std::string> urlVars;
  std::function<std::string(const ResourceLocation&)> transform;
  std::map<std::string, std::shared_ptr<IResourceProvider>> providers;

  std::map<std::string, Template> templates;
  std::map<std::string, AssetEntry> assets;
  std::map<std::string, SceneEntry> scenes;
  std::map<std::string, std::shared_ptr<const ResourceLocation>> builtIn;

  std::vector<Pending> pending;
  std::map<std::uint64_t, std::shared_ptr<BundleGroup>> instances;  // legacy instances hold none
  std::unordered_map<std::string, std::shared_ptr<BundleRecord>> bundles;
  std::unordered_map<std::uint64_t, std::shared_ptr<AssetLoad>> loads;
  std::unordered_map<const void*, std::uint64_t> loadByAsset;
  std::uint64_t nextId = 0;
  std::vector<std::function<bool()>> pollers;  // true: done, drop it
  // Raised by each reset; Later compares it to tell work queued before the reset from work queued
  // after.
  std::uint64_t generation = 0;
  bool hooked = false;
};

void Tick();

State& S() {
  static State s;
  // A reset leaves hooked set, so the engine hooks are added once however often the content system
  // is reset.
  if (!s.hooked) {
    s.hooked = true;
    Engine::onInputStep().Add([] { Tick(); });
    Engine::onReset().Add([] { Addressables::ResetForTests(); });
    s.providers[AssetBundleProvider::kId] = std::make_shared<AssetBundleProvider>();
  }
  return s;
}

// Runs `work` at the next frame, unless the content system was reset meanwhile.
void Later(std::function<void()> work) {
  auto gen = S().generation;
  MainThread::Post([gen, w = std::move(work)] {
    if (S().generation == gen) w();
  });
}

std::string NoContent(const std::string& key) { return "No content found for the key '" + key + "'"; }

// ---- catalogue ----

bool HasCatalogSource() {
  // InstantiateAsync asks this to avoid waiting for a catalogue when there is none. With the error
  // code, a file check that goes wrong counts as no file instead of throwing.
  auto& s = S();
  if (s.givenCatalog || s.givenJson || !s.catalogPath.empty()) return true;
  const auto& streaming = Application::streamingAssetsPath();
  std::error_code ec;
  return !streaming.empty() && fs::is_regular_file(streaming / "catalog.json", ec);
}

void LoadCatalog() {
  auto& s = S();
  try {
    if (s.givenCatalog) {
      s.catalog = *s.givenCatalog;
    } else if (s.givenJson) {
      s.catalog = ContentCatalog::Parse(*s.givenJson);
    } else {
      fs::path path = s.catalogPath;
      if (path.empty() && !Application::streamingAssetsPath().empty())
        path = Application::streamingAssetsPath() / "catalog.json";
      std::error_code ec;
      // A path set by hand is tried even if nothing is there, so a wrong one ends in an error; a
      // missing packaged catalogue just means an empty one.
      if (!path.empty() && (fs::exists(path, ec) || !s.catalogPath.empty())) {
        auto text = files::TryReadAllText(path);
        if (!text) throw std::invalid_argument("The content catalogue " + path.filename().string() + " cannot be read");
        s.catalog = ContentCatalog::Parse(*text);
      } else {
        s.catalog = ContentCatalog{};
      }
    }
    s.init = InitPhase::Done;
    s.initError.clear();
  } catch (const std::exception& e) {
    s.init = InitPhase::Failed;
    s.initError = e.what();
    Debug::LogError(s.initError);
  }
  // Moved out first because a waiter may ask for the catalogue again: after a failure, that starts
  // a new attempt and adds to s.initWaiters while this loop runs.
  auto waiters = std::move(s.initWaiters);
  s.initWaiters.clear();
  // Read before any callback runs, since one may change s.init by setting another catalogue.
  bool ok = s.init == InitPhase::Done;
  if (ok) s.initHandle.Succeed(true);
  else s.initHandle.Fail(s.initError);
  for (auto& w : waiters) w(ok);
}

void StartInit() {
  auto& s = S();
  // Requests made during a read share that attempt and its handle. From Failed this goes on, so a
  // later request tries again.
  if (s.init == InitPhase::Running) return;
  s.init = InitPhase::Running;
  s.initHandle = AsyncOperationHandle<bool>::Make();
  Later(LoadCatalog);
}

// Runs `work` once the catalogue is read (at the next frame at the earliest).
void WhenReady(std::function<void(bool)> work) {
  auto& s = S();
  // Even with the catalogue at hand the work is put off, so the caller gets its handle back before
  // the handle can complete. When reading fails, waiting work is still called, with false.
  if (s.init == InitPhase::Done) {
    Later([w = std::move(work)] { w(true); });
    return;
  }
  if (s.init != InitPhase::Running) StartInit();
  s.initWaiters.push_back(std::move(work));
}

bool IsRegistered(const std::string& key) {
  auto& s = S();
  return s.templates.count(key) || s.assets.count(key) || s.scenes.count(key);
}

// The locations of a key: the catalogue's, or built-in content registered in code.
LocationList Locate(const std::string& key) {
  auto& s = S();
  auto found = s.catalog.Locate(key);
  // The catalogue wins; a registration in code supplies a location only for a key the catalogue
  // does not know.
  if (!found.empty() || !IsRegistered(key)) return found;
  // Kept for reuse, so that a key yields the same pointer each time; LocateAll recognises
  // duplicates by pointer.
  auto& loc = s.builtIn[key];
  if (!loc) {
    auto l = std::make_shared<ResourceLocation>();
    l->internalId = l->primaryKey = key;
    // A key registered in several ways takes the first that fits of GameObject, Scene and Asset.
    // No dependencies are set, so loading such a location acquires no bundle.
    l->resourceType = s.templates.count(key) ? "GameObject" : s.scenes.count(key) ? "Scene" : "Asset";
    loc = l;
  }
  return {loc};
}

std::vector<std::string> KeysOf(const ResourceLocation& loc) {
  // Content may be registered under any of the keys the catalogue lists for a location, so lookups
  // try them all. A built-in location is not in the catalogue and falls back to its internalId,
  // which Locate set to the key.
  auto keys = S().catalog.KeysOf(loc);
  if (keys.empty()) keys.push_back(loc.internalId);
  return keys;
}

LocationList LocateAll(const std::vector<ContentKey>& keys) {
  LocationList out;
  // Locations reached through several keys are kept once. Null and unknown keys add nothing, so
  // callers that fail on an empty result still succeed when one key out of several is known.
  std::unordered_set<const ResourceLocation*> seen;
  for (auto& k : keys) {
    if (k.IsNull()) continue;
    for (auto& l : Locate(k.RuntimeKey()))
      if (seen.insert(l.get()).second) out.push_back(l);
  }
  return out;
}

// Every bundle the locations need, each once, in the order first needed.
LocationList BundlesOf(const LocationList& locations) {
  // If one location needs x and y and another y and z, the result is x, y, z, and a group takes a
  // single reference on y. Only direct dependencies are read, so a location has to list every
  // bundle it needs.
  LocationList out;
  std::unordered_set<std::string> seen;
  for (auto& l : locations)
    for (auto& d : l->dependencies)
      if (seen.insert(d->primaryKey).second) out.push_back(d);
  return out;
}

std::string KeysText(const std::vector<ContentKey>& keys) {
  std::string t;
  for (auto& k : keys) {
    if (!t.empty()) t += ", ";
    t += k.IsNull() ? "null" : k.RuntimeKey();
  }
  return t;
}

// ---- bundles ----

void ReleaseBundle(const std::string& name) {
  auto& s = S();
  auto it = s.bundles.find(name);
  if (it == s.bundles.end()) return;
  // Keeps the record alive past the erase, as the provider is still handed its location and
  // resource.
  auto rec = it->second;
  // The count goes down in either case, but the bundle is dropped only when no reference is left
  // and its load has ended.
  if (--rec->refs > 0 || !rec->loaded) return;
  s.bundles.erase(it);
  try {
    rec->provider->Release(rec->location.get(), rec->resource);
  } catch (const std::exception& e) {
    // Logged and not passed on, so that a group goes on to release its other bundles.
    Debug::LogError(std::string("Releasing the bundle '") + name + "' failed: " + e.what());
  }
}

void OnBundleLoaded(const std::weak_ptr<BundleRecord>& weak, std::shared_ptr<IAssetBundleResource> resource, bool ok,
                    const std::string& error) {
  // Ends a load and tells everyone waiting for it. The record is compared by pointer as well as by
  // name, because after a reset the same name may belong to a newer load.
  auto rec = weak.lock();
  auto& s = S();
  if (!rec) return;
  auto it = s.bundles.find(rec->location->primaryKey);
  if (it == s.bundles.end() || it->second != rec) {
    // Its content system was reset meanwhile.
    if (ok && resource) rec->provider->Release(rec->location.get(), resource);
    return;
  }
  // Moved out because a waiter may acquire or release bundles, which can change the record during
  // the loop.
  auto waiters = std::move(rec->waiters);
  rec->waiters.clear();
  // A provider that reports success without an actual bundle is treated as failed.
  if (ok && resource && resource->GetAssetBundle()) {
    rec->loaded = true;
    rec->resource = std::move(resource);
    rec->finalStatus = rec->provide->downloadStatus ? rec->provide->downloadStatus() : DownloadStatus{};
    // Makes a loaded bundle count in full, even if the provider's last figure was behind.
    rec->finalStatus.downloadedBytes = rec->finalStatus.totalBytes;
    rec->finalStatus.isDone = true;
    for (auto& w : waiters) w(true, "");
    return;
  }
  // Erased before the waiters hear of it, so that a new request made by one of them starts a fresh
  // load and does not join the failed one.
  s.bundles.erase(it);
  std::string why = error.empty() ? "The bundle '" + rec->location->primaryKey + "' could not be loaded" : error;
  for (auto& w : waiters) w(false, why);
}

void AcquireBundle(const std::shared_ptr<const ResourceLocation>& loc, std::function<void(bool, const std::string&)> cb) {
  // Takes one reference and reports through cb after this call has returned. Requests for a bundle
  // that is already loading join its waiters, so the provider is asked for it once.
  auto& s = S();
  const std::string& name = loc->primaryKey;
  if (auto it = s.bundles.find(name); it != s.bundles.end()) {
    auto rec = it->second;
    rec->refs++;
    if (rec->loaded) Later([cb = std::move(cb)] { cb(true, ""); });
    else rec->waiters.push_back(std::move(cb));
    return;
  }
  // An empty provider id means the built-in bundle provider.
  std::string id = loc->providerId.empty() ? AssetBundleProvider::kId : loc->providerId;
  auto provider = Addressables::GetProvider(id);
  if (!provider) {
    Later([cb = std::move(cb), id, name] { cb(false, "No provider '" + id + "' is registered for the bundle '" + name + "'"); });
    return;
  }
  auto rec = std::make_shared<BundleRecord>();
  rec->location = loc;
  rec->provider = provider;
  rec->refs = 1;
  rec->waiters.push_back(std::move(cb));
  rec->provide = std::make_shared<ProvideHandle::State>();
  rec->provide->location = loc;
  // Weak, because the record owns the provide state and the state owns the callback below; a
  // strong pointer there would keep all of them alive in a cycle.
  std::weak_ptr<BundleRecord> weak = rec;
  // A provider may end the load inside Provide; its waiters still hear of it only at the
  // next frame, so no operation ever completes inside the call that started it.
  auto providing = std::make_shared<bool>(true);
  rec->provide->onComplete = [weak, providing](std::shared_ptr<IAssetBundleResource> r, bool ok,
                                               const std::string& error) {
    if (*providing) Later([weak, r, ok, error] { OnBundleLoaded(weak, r, ok, error); });
    else OnBundleLoaded(weak, std::move(r), ok, error);
  };
  // Listed before Provide runs: this entry keeps the record alive for the weak pointer, and a
  // request for the same bundle made inside Provide finds it.
  s.bundles[name] = rec;
  try {
    provider->Provide(ProvideHandle(rec->provide));
  } catch (const std::exception& e) {
    // Goes through Complete, which ignores a second result, so a provider that finished and then
    // threw is not reported twice.
    ProvideHandle(rec->provide).Complete(nullptr, false, std::string("Loading the bundle '") + name + "' failed: " + e.what());
  }
  *providing = false;
}

std::shared_ptr<AssetBundle> LoadedBundle(const std::string& name) {
  auto& s = S();
  auto it = s.bundles.find(name);
  if (it == s.bundles.end() || !it->second->loaded || !it->second->resource) return nullptr;
  return it->second->resource->GetAssetBundle();
}

void BundleGroup::Release() {
  // Failure paths, released handles and released instances can all arrive here; the first call
  // gives the references back and the rest do nothing.
  if (released) return;
  released = true;
  auto names = std::move(held);
  held.clear();
  for (auto& n : names) ReleaseBundle(n);
}

float BundleGroup::Progress() const {
  if (bundles.empty()) return pending == 0 ? 1.f : 0.f;
  auto& s = S();
  // One loaded bundle and one half-way give (1 + 0.5) / 2 = 0.75. A bundle that failed is no
  // longer listed and adds 0, yet still counts in the divisor.
  float sum = 0;
  for (auto& b : bundles) {
    auto it = s.bundles.find(b->primaryKey);
    if (it == s.bundles.end()) continue;
    auto& rec = it->second;
    if (rec->loaded) sum += 1.f;
    else if (rec->provide && rec->provide->progress) sum += rec->provide->progress();
  }
  return sum / static_cast<float>(bundles.size());
}

DownloadStatus BundleGroup::Status() const {
  DownloadStatus total;
  auto& s = S();
  for (auto& b : bundles) {
    auto it = s.bundles.find(b->primaryKey);
    if (it == s.bundles.end()) continue;
    auto& rec = it->second;
    // A loaded bundle uses its kept figures, one still loading asks its provider, and one without
    // a status function adds zeros.
    DownloadStatus d = rec->loaded ? rec->finalStatus
                                   : (rec->provide && rec->provide->downloadStatus ? rec->provide->downloadStatus()
                                                                                   : DownloadStatus{});
    total.totalBytes += d.totalBytes;
    total.downloadedBytes += d.downloadedBytes;
  }
  // Tells that every load of the group has ended, not that each succeeded; failures go to the
  // group's callback.
  total.isDone = pending == 0;
  return total;
}

// Acquires the bundles; `done` gets an empty text on success or the first error.
std::shared_ptr<BundleGroup> StartGroup(LocationList bundles, std::function<void(const std::string&)> done) {
  auto g = std::make_shared<BundleGroup>();
  g->bundles = std::move(bundles);
  g->done = std::move(done);
  // Set to the full number before the first acquire, so that the count cannot reach 0 while
  // bundles are still to be asked for.
  g->pending = g->bundles.size();
  if (g->pending == 0) {
    // There is nothing to wait for, but done is still put off: callers read the returned group
    // inside it, and must have stored it by then.
    Later([g] {
      auto d = std::move(g->done);
      if (d) d("");
    });
    return g;
  }
  for (auto& b : g->bundles) {
    std::string name = b->primaryKey;
    AcquireBundle(b, [g, name](bool ok, const std::string& error) {
      if (ok) {
        // The group was released while this bundle was loading, so the reference goes straight
        // back.
        if (g->released) ReleaseBundle(name);
        else g->held.push_back(name);
      } else if (g->error.empty()) {
        g->error = error;
      }
      // done waits for the last bundle even after an error. By then held names everything that did
      // load, so a Release from the failure path gives all of it back.
      if (--g->pending == 0) {
        // Moved out of the group because done usually holds the group in turn; once it has run,
        // the two no longer keep each other alive.
        auto d = std::move(g->done);
        g->done = nullptr;
        if (d) d(g->error);
      }
    });
  }
  return g;
}

// The loaded bundle of an address holds it (checked before anything is built from it).
std::string CheckInBundle(const ResourceLocation& loc) {
  // Content registered only in code has no dependencies and passes without a check.
  if (loc.dependencies.empty()) return "";
  // The first dependency is taken as the bundle that contains the asset; the others only have to
  // be loaded beside it.
  const auto& own = loc.dependencies.front()->primaryKey;
  auto bundle = LoadedBundle(own);
  if (!bundle) return "The bundle '" + own + "' is not loaded";
  for (auto& k : KeysOf(loc))
    if (bundle->Contains(k)) return "";
  return "The bundle '" + own + "' does not hold '" + loc.primaryKey + "'";
}

const nlohmann::json& DataOf(const ResourceLocation& loc) {
  // One shared null value, returned by reference when the location has no data. Any other result
  // belongs to the loaded bundle, so it is to be read while that bundle is held.
  static const nlohmann::json none;
  if (loc.dependencies.empty()) return none;
  auto bundle = LoadedBundle(loc.dependencies.front()->primaryKey);
  if (!bundle) return none;
  for (auto& k : KeysOf(loc)) {
    const auto& d = bundle->AssetData(k);
    if (!d.is_null()) return d;
  }
  return none;
}

const Template* TemplateOf(const ResourceLocation& loc) {
  // The result points into a std::map: registering other keys leaves it valid, a reset does not.
  auto& s = S();
  for (auto& k : KeysOf(loc))
    if (auto it = s.templates.find(k); it != s.templates.end()) return &it->second;
  return nullptr;
}

const AssetEntry* AssetOf(const ResourceLocation& loc, std::type_index type) {
  auto& s = S();
  // The type must match exactly. A key registered with another type is passed over and the next
  // key is tried.
  for (auto& k : KeysOf(loc))
    if (auto it = s.assets.find(k); it != s.assets.end() && it->second.type == type) return &it->second;
  return nullptr;
}

const SceneEntry* SceneOf(const ResourceLocation& loc) {
  auto& s = S();
  for (auto& k : KeysOf(loc))
    if (auto it = s.scenes.find(k); it != s.scenes.end()) return &it->second;
  return nullptr;
}

// ---- templates without a catalogue entry ----

void FinishPending(Pending& p) {
  auto& s = S();
  // Looked up only now, so a template registered during the wait counts, and so does a failure
  // flag set meanwhile.
  auto it = s.templates.find(p.key);
  if (it == s.templates.end() || it->second.fail) {
    p.handle.Fail("Instantiating '" + p.key + "' failed: no such content");
    return;
  }
  if (p.hasParent && !p.parent) {
    p.handle.Fail("Instantiating '" + p.key + "' failed: its parent was destroyed");
    return;
  }
  try {
    GameObject* o = GameObject::Instantiate(it->second.name, it->second.build, p.parent.get());
    if (!o) {
      p.handle.Fail("Instantiating '" + p.key + "' failed");
      return;
    }
    // The null group marks an object that ReleaseInstance may destroy with no bundles to give
    // back. It is entered before the handle succeeds, so the object can already be released from
    // there.
    s.instances[o->GetInstanceID()] = nullptr;
    p.handle.Succeed(o);
  } catch (const std::exception& e) {
    p.handle.Fail("Instantiating '" + p.key + "' failed: " + e.what());
  }
}

void QueueLegacy(const std::string& key, Transform* parent, bool hasParent, AsyncOperationHandle<GameObject*> handle) {
  auto& s = S();
  int latency = 0;
  // Read at queueing time, so a later change of latency does not touch requests already waiting.
  // An unknown key is queued as well, and its failure arrives through the handle.
  if (auto it = s.templates.find(key); it != s.templates.end()) latency = it->second.latency;
  s.pending.push_back(Pending{key, Ref<Transform>(parent), hasParent, latency, std::move(handle)});
}

void Tick() {
  auto& s = S();
  if (!s.pending.empty()) {
    // Requests queued while this batch runs go into the emptied list and wait for the next tick.
    auto batch = std::move(s.pending);
    s.pending.clear();
    std::vector<Pending> later;
    for (auto& p : batch) {
      if (p.framesLeft > 0) {
        // A latency of 2 is counted down to 0 by two ticks, and the third builds the object.
        --p.framesLeft;
        later.push_back(std::move(p));
        continue;
      }
      FinishPending(p);
    }
    for (auto& p : later) s.pending.push_back(std::move(p));
  }
  if (!s.pollers.empty()) {
    // The same swap lets a poller add another one during the loop; those that return false are put
    // back for the next tick.
    auto batch = std::move(s.pollers);
    s.pollers.clear();
    for (auto& p : batch)
      if (!p()) s.pollers.push_back(std::move(p));
  }
}

void InstantiateFromCatalog(const std::string& key, const std::shared_ptr<const ResourceLocation>& loc,
                            Ref<Transform> parent, bool hasParent, AsyncOperationHandle<GameObject*> handle) {
  // A box for the group: the callback is made before StartGroup has returned it, so it reads the
  // group from here when it runs.
  auto group = std::make_shared<std::shared_ptr<BundleGroup>>();
  *group = StartGroup(BundlesOf({loc}), [=](const std::string& error) {
    auto g = *group;
    auto fail = [&](const std::string& why) {
      // The bundles go back before the handle fails, so nobody who hears of the failure finds them
      // still held by it.
      g->Release();
      handle.Fail("Instantiating '" + key + "' failed: " + why);
    };
    if (!error.empty()) return fail(error);
    if (auto why = CheckInBundle(*loc); !why.empty()) return fail(why);
    const Template* t = TemplateOf(*loc);
    if (!t || t->fail) return fail("no such content");
    if (hasParent && !parent) return fail("its parent was destroyed");
    try {
      GameObject* o = GameObject::Instantiate(t->name, t->build, parent.get());
      if (!o) return fail("its template destroyed it");
      // From here the instance keeps the group, and its bundles stay referenced until
      // ReleaseInstance.
      S().instances[o->GetInstanceID()] = g;
      handle.Succeed(o);
    } catch (const std::exception& e) {
      fail(e.what());
    }
  });
}

}  // namespace

// ---- ProvideHandle ----

std::string ProvideHandle::TransformInternalId(const ResourceLocation& location) const {
  return Addressables::TransformInternalId(location);
}

void ProvideHandle::Complete(std::shared_ptr<IAssetBundleResource> result, bool status, const std::string& error) const {
  if (!_s || _s->completed) return;
  _s->completed = true;
  // Copied, so that the function stays alive while it runs even if it lets go of the state that
  // holds it.
  auto cb = _s->onComplete;
  if (cb) cb(std::move(result), status, error);
}

// ---- registration ----

void Addressables::RegisterTemplate(const std::string& key, const std::string& name, TemplateBuilder build,
                                    int latencyFrames) {
  // Registering a key again replaces its template and clears a failure set earlier.
  S().templates[key] = Template{name, std::move(build), latencyFrames, false};
}

bool Addressables::HasTemplate(const std::string& key) { return S().templates.count(key) > 0; }

void Addressables::SetTemplateFailure(const std::string& key, bool fail) {
  if (auto it = S().templates.find(key); it != S().templates.end()) it->second.fail = fail;
}

void Addressables::SetTemplateLatency(const std::string& key, int frames) {
  if (auto it = S().templates.find(key); it != S().templates.end()) it->second.latency = frames;
}

void detail::RegisterAssetBuilder(const std::string& key, std::type_index type, ErasedBuilder build) {
  // operator[] would need a default-constructed entry, which std::type_index does not allow.
  S().assets.insert_or_assign(key, AssetEntry{type, std::move(build)});
}

void Addressables::RegisterScene(const std::string& key, const std::string& sceneName, SceneManager::Builder build) {
  S().scenes[key] = SceneEntry{sceneName, std::move(build)};
}

// ---- set-up ----

void Addressables::SetCatalog(ContentCatalog catalog) {
  auto& s = S();
  s.givenCatalog = std::move(catalog);
  s.givenJson.reset();
  // The next request then reads the new catalogue; until that happens s.catalog keeps the old one.
  // A read that is Running needs no restart, as LoadCatalog picks its source only when it runs.
  if (s.init == InitPhase::Done || s.init == InitPhase::Failed) s.init = InitPhase::None;
}

void Addressables::SetCatalogJson(const std::string& text) {
  auto& s = S();
  s.givenJson = text;
  s.givenCatalog.reset();
  if (s.init == InitPhase::Done || s.init == InitPhase::Failed) s.init = InitPhase::None;
}

void Addressables::SetCatalogPath(fs::path path) {
  auto& s = S();
  s.catalogPath = std::move(path);
  // Both are dropped because LoadCatalog would prefer them to the path.
  s.givenCatalog.reset();
  s.givenJson.reset();
  if (s.init == InitPhase::Done || s.init == InitPhase::Failed) s.init = InitPhase::None;
}

AsyncOperationHandle<bool> Addressables::InitializeAsync() {
  auto& s = S();
  // With the catalogue read, each caller gets a handle of its own that succeeds later. Otherwise
  // callers share s.initHandle.
  if (s.init == InitPhase::Done) {
    auto h = AsyncOperationHandle<bool>::Make();
    Later([h] { h.Succeed(true); });
    return h;
  }
  StartInit();
  return s.initHandle;
}

bool Addressables::IsInitialized() { return S().init == InitPhase::Done; }
const ContentCatalog& Addressables::catalog() { return S().catalog; }

void Addressables::SetUrlVariable(const std::string& name, const std::string& value) { S().urlVars[name] = value; }

void Addressables::SetInternalIdTransform(std::function<std::string(const ResourceLocation&)> transform) {
  S().transform = std::move(transform);
}

std::string Addressables::TransformInternalId(const ResourceLocation& location) {
  auto& s = S();
  // A transform set in code replaces the variable substitution altogether.
  if (s.transform) return s.transform(location);
  std::string id = location.internalId;
  for (auto& [name, value] : s.urlVars) {
    std::string token = "{" + name + "}";
    // With host set to cdn, "{host}/a" becomes "cdn/a". The search goes on after the inserted
    // text, so a value that contains its own token does not loop for ever. Variables are applied
    // in name order, so a value may bring in the token of a later name.
    for (auto at = id.find(token); at != std::string::npos; at = id.find(token, at + value.size()))
      id.replace(at, token.size(), value);
  }
  return id;
}

std::optional<fs::path> Addressables::ResolvePackagedPath(const std::string& id) {
  const auto& root = Application::streamingAssetsPath();
  // Only an existing file under the packaged folder gives a path. Ids meant for a web request, and
  // any id while that folder is unknown, give nothing.
  if (id.empty() || root.empty() || BundleLoading::ShouldUseWebRequest(id)) return std::nullopt;
  std::error_code ec;
  fs::path p(id);
  // An absolute id skips the join with the folder and is held to it by the comparison further
  // down.
  if (!p.is_absolute()) {
    if (!files::IsSafeRelativePath(p)) return std::nullopt;
    p = root / p;
  }
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  // Resolved through links, the file must still lie inside the packaged folder.
  std::error_code ec2;
  auto real = fs::canonical(p, ec);
  // Has an error code of its own, since a successful call here would clear an error left by the
  // one before.
  auto base = fs::canonical(root, ec2);
  if (ec || ec2) return std::nullopt;
  // With base /a/b, the file /a/b/c/d gives c/d, while /a/x gives ../x. An empty result means the
  // two have no relative path, as on different drives.
  auto rel = real.lexically_relative(base);
  if (rel.empty() || !files::IsSafeRelativePath(rel)) return std::nullopt;
  return real;
}

void Addressables::RegisterProvider(std::shared_ptr<IResourceProvider> provider) {
  if (!provider) return;
  // A provider with an id already in use takes its place, the built-in one included. Bundles
  // already acquired keep the provider stored in their record.
  S().providers[provider->ProviderId()] = std::move(provider);
}

std::shared_ptr<IResourceProvider> Addressables::GetProvider(const std::string& id) {
  auto& s = S();
  auto it = s.providers.find(id);
  return it == s.providers.end() ? nullptr : it->second;
}

// ---- queries and loads ----

AsyncOperationHandle<LocationList> Addressables::LoadResourceLocationsAsync(const ContentKey& key,
                                                                           const std::string& type) {
  auto h = AsyncOperationHandle<LocationList>::Make();
  WhenReady([h, key, type](bool ok) {
    if (!ok) return h.Fail(S().initError);
    // An unknown or null key succeeds with an empty list here, where the loads fail. An empty type
    // means no filter.
    LocationList out;
    if (!key.IsNull())
      for (auto& l : Locate(key.RuntimeKey()))
        if (type.empty() || l->resourceType == type) out.push_back(l);
    h.Succeed(std::move(out));
  });
  return h;
}

AsyncOperationHandle<long long> Addressables::GetDownloadSizeAsync(const ContentKey& key) {
  return GetDownloadSizeAsync(std::vector<ContentKey>{key});
}

AsyncOperationHandle<long long> Addressables::GetDownloadSizeAsync(const std::vector<ContentKey>& keys) {
  auto h = AsyncOperationHandle<long long>::Make();
  WhenReady([h, keys](bool ok) {
    if (!ok) return h.Fail(S().initError);
    auto locations = LocateAll(keys);
    if (locations.empty()) return h.Fail(NoContent(KeysText(keys)));
    long long total = 0;
    for (auto& b : BundlesOf(locations)) total += b->data->ComputeSize(*b);
    h.Succeed(total);
  });
  return h;
}

AsyncOperationHandle<bool> Addressables::DownloadDependenciesAsync(const ContentKey& key, bool autoReleaseHandle) {
  return DownloadDependenciesAsync(std::vector<ContentKey>{key}, autoReleaseHandle);
}

AsyncOperationHandle<bool> Addressables::DownloadDependenciesAsync(const std::vector<ContentKey>& keys,
                                                                  bool autoReleaseHandle) {
  auto h = AsyncOperationHandle<bool>::Make();
  // The release hook is set now, but the group exists only once the catalogue is ready; both reach
  // it through this holder.
  auto holder = std::make_shared<std::shared_ptr<BundleGroup>>();
  h.state()->onRelease = [holder] {
    if (*holder) (*holder)->Release();
  };
  WhenReady([h, keys, autoReleaseHandle, holder](bool ok) {
    if (!ok) return h.Fail(S().initError);
    auto locations = LocateAll(keys);
    if (locations.empty()) return h.Fail(NoContent(KeysText(keys)));
    std::weak_ptr<std::shared_ptr<BundleGroup>> weak = holder;
    *holder = StartGroup(BundlesOf(locations), [h, weak, autoReleaseHandle](const std::string& error) {
      auto hold = weak.lock();
      if (error.empty()) h.Succeed(true);
      else h.Fail(error);
      // Runs after the handle is completed, and on failure too, which returns the bundles that did
      // load. Without autoReleaseHandle they stay referenced until the handle is released.
      if (autoReleaseHandle && hold && *hold) (*hold)->Release();
    });
    if (h.IsDone()) return;
    auto g = *holder;
    // Weak, so that asking for progress does not keep the group alive; once it is gone the figures
    // are zero.
    std::weak_ptr<BundleGroup> wg = g;
    h.state()->downloadFn = [wg] {
      auto g = wg.lock();
      return g ? g->Status() : DownloadStatus{};
    };
    h.state()->percentFn = [wg] {
      auto g = wg.lock();
      if (!g) return 0.f;
      auto st = g->Status();
      // Goes by bytes when a total is known, 30 of 120 giving 0.25, and otherwise by the mean
      // progress of the bundles.
      return st.totalBytes > 0 ? static_cast<float>(static_cast<double>(st.downloadedBytes) / st.totalBytes)
                               : g->Progress();
    };
  });
  return h;
}

// Returns an id at once and reports later through done. The load is listed immediately, so the id
// can be released before the catalogue or the bundles arrive; nothing is built then and done is
// not called.
std::uint64_t detail::LoadAsset(const ContentKey& key, std::type_index type, LoadDone done,
                                std::function<void(std::function<float()>)> progress) {
  auto& s = S();
  std::uint64_t id = ++s.nextId;
  auto load = std::make_shared<AssetLoad>();
  s.loads[id] = load;
  std::string text = key.IsNull() ? "null" : key.RuntimeKey();
  WhenReady([=](bool ok) {
    if (load->released) return;
    if (!ok) return done(nullptr, S().initError);
    auto locations = key.IsNull() ? LocationList{} : Locate(key.RuntimeKey());
    if (locations.empty()) return done(nullptr, NoContent(text));
    std::shared_ptr<const ResourceLocation> loc;
    for (auto& l : locations) {
      // The first location with a fitting registration is taken. A template also answers a request
      // for PrefabAsset.
      if (AssetOf(*l, type) || (type == typeid(PrefabAsset) && TemplateOf(*l))) {
        loc = l;
        break;
      }
    }
    if (!loc) return done(nullptr, "No asset of the requested type under the key '" + text + "'");
    load->group = StartGroup(BundlesOf({loc}), [=](const std::string& error) {
      auto fail = [&](const std::string& why) {
        load->group->Release();
        done(nullptr, why);
      };
      if (load->released) return load->group->Release();
      if (!error.empty()) return fail(error);
      if (auto why = CheckInBundle(*loc); !why.empty()) return fail(why);
      std::shared_ptr<void> asset;
      try {
        // Looked up again, because registrations may have changed while the bundles loaded. An
        // asset registered with the exact type comes before a template.
        if (auto* a = AssetOf(*loc, type)) {
          asset = a->build(DataOf(*loc));
        } else if (auto* t = TemplateOf(*loc)) {
          asset = std::make_shared<PrefabAsset>(PrefabAsset{t->name, t->build});
        }
      } catch (const std::exception& e) {
        return fail("Loading '" + text + "' failed: " + e.what());
      }
      if (!asset) return fail("Loading '" + text + "' gave nothing");
      load->asset = asset.get();
      // Lets ReleaseAsset find the load from the bare pointer; entered before done, so the asset
      // can be released from inside it.
      S().loadByAsset[asset.get()] = id;
      done(std::move(asset), "");
    });
    std::weak_ptr<BundleGroup> wg = load->group;
    progress([wg] {
      auto g = wg.lock();
      return g ? g->Progress() : 0.f;
    });
  });
  return id;
}

void detail::ReleaseLoad(std::uint64_t id) {
  auto& s = S();
  auto it = s.loads.find(id);
  if (it == s.loads.end()) return;
  auto load = it->second;
  s.loads.erase(it);
  // Stops a load that is still waiting for the catalogue or its bundles. One that has finished
  // gives up its pointer entry and its group below.
  load->released = true;
  if (load->asset) s.loadByAsset.erase(load->asset);
  if (load->group) load->group->Release();
}

bool detail::ReleaseAsset(const void* asset) {
  auto& s = S();
  auto it = s.loadByAsset.find(asset);
  if (!asset || it == s.loadByAsset.end()) return false;
  // The id is passed by value, as ReleaseLoad erases the very entry it comes from.
  ReleaseLoad(it->second);
  return true;
}

AsyncOperationHandle<GameObject*> Addressables::InstantiateAsync(const ContentKey& key, Transform* parent) {
  auto handle = AsyncOperationHandle<GameObject*>::Make();
  std::string text = key.IsNull() ? "" : key.RuntimeKey();
  auto& s = S();
  // With the catalogue read, or none to read, the way is chosen now. Only a key in the catalogue
  // itself goes through bundles; any other joins the template queue, where latency applies.
  if (s.init == InitPhase::Done || !HasCatalogSource()) {
    auto found = s.init == InitPhase::Done ? s.catalog.Locate(text) : LocationList{};
    if (found.empty()) QueueLegacy(text, parent, parent != nullptr, handle);
    else InstantiateFromCatalog(text, found.front(), Ref<Transform>(parent), parent != nullptr, handle);
    return handle;
  }
  Ref<Transform> ref(parent);
  bool hasParent = parent != nullptr;
  WhenReady([=](bool ok) {
    // A catalogue that cannot be read does not fail the request; it falls back to the templates
    // registered in code.
    auto found = ok ? S().catalog.Locate(text) : LocationList{};
    if (found.empty()) return QueueLegacy(text, ref.get(), hasParent, handle);
    InstantiateFromCatalog(text, found.front(), ref, hasParent, handle);
  });
  return handle;
}

bool Addressables::ReleaseInstance(GameObject* instance) {
  if (!instance || instance->IsDestroyed()) return false;
  auto& s = S();
  // Only objects made by InstantiateAsync are listed, and the entry goes before Destroy, so a
  // second call for the same object returns false.
  auto it = s.instances.find(instance->GetInstanceID());
  if (it == s.instances.end()) return false;
  auto group = it->second;
  s.instances.erase(it);
  Object::Destroy(instance);
  if (group) group->Release();
  return true;
}

AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(const ContentKey& key, LoadSceneMode mode,
                                                                bool activateOnLoad) {
  auto h = AsyncOperationHandle<SceneInstance>::Make();
  // Lets the release hook reach the group made later; the scene's bundles stay referenced until
  // the handle is released.
  auto holder = std::make_shared<std::shared_ptr<BundleGroup>>();
  h.state()->onRelease = [holder] {
    if (*holder) (*holder)->Release();
  };
  std::string text = key.IsNull() ? "null" : key.RuntimeKey();
  WhenReady([=](bool ok) {
    if (!ok) return h.Fail(S().initError);
    std::shared_ptr<const ResourceLocation> loc;
    for (auto& l : key.IsNull() ? LocationList{} : Locate(text))
      if (SceneOf(*l)) {
        loc = l;
        break;
      }
    if (!loc) return h.Fail("No scene under the key '" + text + "'");
    *holder = StartGroup(BundlesOf({loc}), [=](const std::string& error) {
      auto fail = [&](const std::string& why) {
        (*holder)->Release();
        h.Fail(why);
      };
      if (!error.empty()) return fail(error);
      if (auto why = CheckInBundle(*loc); !why.empty()) return fail(why);
      const SceneEntry* scene = SceneOf(*loc);
      if (!scene) return fail("No scene under the key '" + text + "'");
      // A scene already known by this name is kept, with the builder it was registered with.
      if (!SceneManager::HasScene(scene->sceneName)) SceneManager::RegisterScene(scene->sceneName, scene->build);
      auto op = SceneManager::LoadSceneAsync(scene->sceneName, mode);
      op->SetAllowSceneActivation(activateOnLoad);
      SceneInstance instance{scene->sceneName, op};
      h.state()->percentFn = [op] { return op->progress(); };
      // Tick polls the scene operation until it settles the handle; the captured copies keep the
      // operation alive meanwhile.
      S().pollers.push_back([=] {
        if (op->isDone()) {
          if (op->failed()) h.Fail("Loading the scene '" + instance.sceneName + "' failed");
          else h.Succeed(instance);
          return true;
        }
        // With activation held back, the handle succeeds at 0.9, before the operation is done. The
        // instance carries op, through which the scene can still be activated.
        if (!activateOnLoad && op->progress() >= 0.9f) {
          h.Succeed(instance);
          return true;
        }
        return false;
      });
    });
  });
  return h;
}

AsyncOperationHandle<bool> Addressables::ClearDependencyCacheAsync(const ContentKey& key) {
  return ClearDependencyCacheAsync(std::vector<ContentKey>{key});
}

AsyncOperationHandle<bool> Addressables::ClearDependencyCacheAsync(const std::vector<ContentKey>& keys) {
  auto h = AsyncOperationHandle<bool>::Make();
  WhenReady([h, keys](bool ok) {
    if (!ok) return h.Fail(S().initError);
    auto locations = LocateAll(keys);
    if (locations.empty()) return h.Fail(NoContent(KeysText(keys)));
    bool all = true;
    // Clearing is tried for each bundle with a hash, because the call stands to the left of &&; a
    // single failure makes the result false. Bundles without a hash are passed over.
    for (auto& b : BundlesOf(locations))
      if (!b->data->hash.empty()) all = BundleStore::ClearAllCachedVersions(b->primaryKey) && all;
    h.Succeed(all);
  });
  return h;
}

bool Addressables::ClearCache() { return BundleStore::ClearCache(); }

std::vector<std::string> Addressables::LoadedBundles() {
  std::vector<std::string> out;
  for (auto& [name, rec] : S().bundles)
    if (rec->loaded) out.push_back(name);
  // The map has no fixed order, so sorting makes the list predictable.
  std::sort(out.begin(), out.end());
  return out;
}

int Addressables::BundleReferenceCount(const std::string& bundleName) {
  auto& s = S();
  auto it = s.bundles.find(bundleName);
  // Includes requests still waiting for the bundle to load.
  return it == s.bundles.end() ? 0 : it->second->refs;
}

void Addressables::ResetForTests() {
  auto& s = S();
  auto gen = s.generation + 1;
  auto providers = std::map<std::string, std::shared_ptr<IResourceProvider>>{
      {AssetBundleProvider::kId, std::make_shared<AssetBundleProvider>()}};
  s.init = InitPhase::None;
  s.givenCatalog.reset();
  s.givenJson.reset();
  s.catalogPath.clear();
  s.catalog = ContentCatalog{};
  s.initError.clear();
  s.initWaiters.clear();
  s.initHandle = {};
  s.urlVars.clear();
  s.transform = nullptr;
  s.providers = std::move(providers);
  s.templates.clear();
  s.assets.clear();
  s.scenes.clear();
  s.builtIn.clear();
  s.pending.clear();
  s.instances.clear();
  s.bundles.clear();
  s.loads.clear();
  s.loadByAsset.clear();
  s.pollers.clear();
  // Counted on and never set back, so work queued before the reset still fails the comparison in
  // Later. nextId is kept as well, so an old id cannot match a new load.
  s.generation = gen;
}

bool AssetReference::RuntimeKeyIsValid() const {
  // Checks the form only, 32 hexadecimal digits in either case, and not whether any content exists
  // under the key.
  if (_guid.size() != 32) return false;
  for (char c : _guid)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace engine::content
