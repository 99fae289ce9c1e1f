#pragma once

#include <string>
#include <vector>

#include "engine/device_clock.h"
#include "engine/system.h"

namespace engine {

class World;

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

// Values of the screen sleep time-out that are not a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// The phone the game runs on: what it reports (memory, network) and what the game asked of it
// (screen sleep, web pages, quit), and its clock. Tests and the program set the reports; nothing
// here touches a real device, so opening a web address is only recorded.
class Device : public WorldSystem<Device> {
 public:
  static constexpr int kDefaultMemoryMB = 4096;

  // The default phone, until a test or the program sets its reports.
  explicit Device(World& world) : world_(world), clock_(world) {}

  int systemMemorySize() const { return memory_mb_; }
  void set_systemMemorySize(int megabytes) { memory_mb_ = megabytes; }

  NetworkReachability internetReachability() const { return reachability_; }
  void set_internetReachability(NetworkReachability r) { reachability_ = r; }

  int sleepTimeout() const { return sleep_timeout_; }
  void set_sleepTimeout(int seconds) { sleep_timeout_ = seconds; }

  void OpenURL(const std::string& url) { opened_urls_.push_back(url); }
  const std::vector<std::string>& openedURLs() const { return opened_urls_; }

  // The phone's wall clock, which tests and the player set.
  DeviceClock& clock() { return clock_; }
  const DeviceClock& clock() const { return clock_; }

  // An orderly quit of the game: its quit callbacks run and the program stops.
  void Quit();

 private:
  World& world_;
  int memory_mb_ = kDefaultMemoryMB;
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  int sleep_timeout_ = SleepTimeout::SystemSetting;
  std::vector<std::string> opened_urls_;
  DeviceClock clock_;
};

}  // namespace engine
