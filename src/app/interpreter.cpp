#include "app/interpreter.h"

#include <cmath>
#include <sstream>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/pointer.h"
#include "engine/prefs.h"
#include "engine/ui/lookup.h"

namespace app {

namespace {

std::string PrefText(const engine::PrefValue& v) {
  if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&v)) {
    std::ostringstream s;
    s << *f;
    return s.str();
  }
  return std::get<std::string>(v);
}

// The parser read every number argument already; a command built by hand without them reads 0.
double NumberAt(const Command& command, size_t i) {
  return i < command.numbers.size() ? command.numbers[i] : 0.0;
}

}  // namespace

Interpreter::Interpreter(engine::World& world, GameAccess& game, std::ostream& out)
    : world_(world), game_(game), out_(out) {}

std::string Interpreter::FindActive(const std::string& name, engine::GameObject*& out) {
  auto found = engine::FindShown(world_, name);
  if (found) {
    out = found.get();
    return {};
  }
  if (world_.FindIncludingInactive(name)) return "\"" + name + "\" is not shown";
  return "there is no object \"" + name + "\"";
}

std::string Interpreter::Pointer(const std::string& name, bool down) {
  engine::GameObject* go = nullptr;
  if (auto error = FindActive(name, go); !error.empty()) return error;
  engine::PointerEventData event;
  auto target = engine::Ref<engine::GameObject>(go);
  for (size_t i = 0; target && i < go->components().size(); ++i) {
    engine::Component* c = go->components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    world_.Guarded(c, down ? "OnPointerDown" : "OnPointerUp", [&] {
      if (down)
        c->OnPointerDown(event);
      else
        c->OnPointerUp(event);
    });
  }
  return {};
}

std::string Interpreter::Check(const Condition& c, bool& holds) {
  holds = false;
  if (c.kind == "scene") {
    // A scene counts once it stands as a player sees it: built, and its starts run.
    holds = world_.activeSceneName() == c.args[0] && !world_.sceneLoadPending() &&
            world_.time().frameCount() > world_.sceneLoadedFrame();
  } else if (c.kind == "pref" || c.kind == "nopref") {
    const auto& values = engine::Prefs::Of(world_).values();
    auto it = values.find(c.args[0]);
    holds = c.kind == "nopref" ? it == values.end()
                               : it != values.end() && PrefText(it->second) == c.args[1];
  } else if (c.kind == "text") {
    engine::GameObject* go = nullptr;
    if (FindActive(c.args[0], go).empty()) {
      std::string text;
      if (auto error = game_.ReadText(*go, text); !error.empty()) return error;
      holds = text == c.args[1];
    }
  } else if (c.kind == "shown" || c.kind == "hidden") {
    const bool shown = static_cast<bool>(engine::FindShown(world_, c.args[0]));
    holds = c.kind == "shown" ? shown : !shown;
  } else if (c.kind == "timescale") {
    holds = std::abs(world_.time().timeScale() - static_cast<float>(c.number)) < 1e-4f;
  } else if (c.kind == "event") {
    holds = game_.EventLogged(c.args[0]);
  }
  return {};
}

void Interpreter::PrintPrefs(const std::string& prefix) {
  for (const auto& [key, value] : engine::Prefs::Of(world_).values()) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    out_ << key << " = " << PrefText(value) << "\n";
  }
}

std::string Interpreter::Execute(const Command& cmd) {
  const auto& a = cmd.args;
  const std::string& v = cmd.verb;
  if (v == "help") {
    out_ << HelpText();
  } else if (v == "wait") {
    world_.StepSeconds(NumberAt(cmd, 0));
  } else if (v == "until" || v == "expect") {
    if (!cmd.condition) return v + ": a condition is missing";
    const Condition& condition = *cmd.condition;
    const double timeout = cmd.timeout.value_or(kDefaultUntilTimeout);
    std::string what = condition.kind;  // the condition as written, for the error
    for (const auto& w : condition.args) what += " " + w;
    const double deadline = world_.time().realtimeSinceStartup() + timeout;
    for (;;) {
      bool holds = false;
      if (auto e = Check(condition, holds); !e.empty()) return e;
      if (holds) break;
      if (v == "expect") {
        return "expected " + what;
      }
      if (world_.time().realtimeSinceStartup() >= deadline || world_.quitting()) {
        return "timed out after " + std::to_string(static_cast<int>(timeout)) + " s waiting for " +
               what;
      }
      world_.StepFrames(1);
    }
  } else if (v == "tap" || v == "type" || v == "slide") {
    engine::GameObject* go = nullptr;
    if (auto error = FindActive(a[0], go); !error.empty()) return error;
    if (v == "tap") return game_.Tap(*go);
    if (v == "type") return game_.Type(*go, a.size() > 1 ? a[1] : "");
    return game_.Slide(*go, static_cast<float>(NumberAt(cmd, 0)));
  } else if (v == "press" || v == "release") {
    return Pointer(a[0], v == "press");
  } else if (v == "hold") {
    if (auto error = Pointer(a[0], true); !error.empty()) return error;
    world_.StepSeconds(NumberAt(cmd, 0));
    return Pointer(a[0], false);
  } else if (v == "move") {
    return game_.Move(static_cast<float>(NumberAt(cmd, 0)), static_cast<float>(NumberAt(cmd, 1)));
  } else if (v == "tilt") {
    return game_.Tilt(static_cast<float>(NumberAt(cmd, 0)));
  } else if (v == "background" || v == "foreground") {
    world_.SetApplicationPaused(v == "background");
  } else if (v == "clock") {
    const auto span = engine::TimeSpan::TryFromHours(NumberAt(cmd, 0));
    if (!span || !engine::Device::Of(world_).clock().Move(*span))
      return "clock: the phone's clock cannot be set outside the years 1 to 9999";
  } else if (v == "ads") {
    return game_.SetAdsMode(a[0]);
  } else if (v == "look") {
    game_.Look(out_);
  } else if (v == "state") {
    game_.State(out_);
  } else if (v == "prefs") {
    PrintPrefs(a.empty() ? "" : a[0]);
  } else if (v == "events") {
    for (const auto& e : game_.TakeNewEvents()) out_ << e << "\n";
  } else if (v == "quit") {
    world_.Quit();
    quit_ = true;
  }
  return {};
}

}  // namespace app
