/*
 * Carries out parsed script commands one at a time, with Execute choosing the handler by verb.
 * Touch commands find their object on the screen first, then go either to the game access object
 * or, as pointer callbacks, to the object's components. Errors travel back as text and an empty
 * string means success, while ordinary output is written to the stream. Game time is stepped here
 * by wait, hold and until. Between commands the class remembers how many analytics events it has
 * printed and whether quit was asked for.
 */
#include "app/interpreter.h"

#include "app/printable_text.h"

#include "app/conditions.h"
#include "app/help.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/pointer.h"
#include "engine/prefs.h"

namespace app {

namespace {

// The commands a finger gives; none of them reaches the game under a full-screen ad.
bool IsTouch(const std::string& verb) {
  // A verb added here also needs its own branch in Touch, where whatever is not matched earlier is
  // carried out as a hold.
  return verb == "tap" || verb == "type" || verb == "slide" || verb == "press" ||
         verb == "release" || verb == "hold" || verb == "drag";
}

// Press, release, hold and drag share Use::Press, so all four look a name up in the same way.
Use UseOf(const std::string& verb) {
  if (verb == "tap") return Use::Tap;
  if (verb == "type") return Use::Type;
  if (verb == "slide") return Use::Slide;
  return Use::Press;
}

// The parser read every number argument already; a command built by hand without them reads 0.
double NumberAt(const Command& command, size_t i) {
  return i < command.numbers.size() ? command.numbers[i] : 0.0;
}

}  // namespace

Interpreter::Interpreter(engine::World& world, GameAccess& game, std::ostream& out)
    : world_(world), game_(game), out_(out) {}

void Interpreter::Pointer(engine::GameObject& go, PointerAction action, engine::Vector2 delta) {
  engine::PointerEventData event;
  event.delta = delta;
  const char* callback = action == PointerAction::Down ? "OnPointerDown"
                         : action == PointerAction::Up ? "OnPointerUp"
                                                       : "OnDrag";
  // A callback may destroy the object or change its component list. The reference is therefore
  // tested before every step, and the size is read afresh instead of being kept from the start.
  auto target = engine::Ref<engine::GameObject>(&go);
  for (size_t i = 0; target && i < go.components().size(); ++i) {
    engine::Component* c = go.components()[i].get();
    // Tested when the component's turn comes, so one that an earlier callback has disabled gets no
    // event.
    if (!c->isActiveAndEnabled()) continue;
    world_.Guarded(c, callback, [&] {
      switch (action) {
        case PointerAction::Down:
          c->OnPointerDown(event);
          break;
        case PointerAction::Up:
          c->OnPointerUp(event);
          break;
        case PointerAction::Drag:
          c->OnDrag(event);
          break;
      }
    });
  }
}

std::string Interpreter::Touch(const Command& cmd) {
  const auto& a = cmd.args;
  const std::string& v = cmd.verb;
  // Lifting a finger is never refused: a control held when an ad came up must still let go.
  if (v != "release" && game_.FullScreenAdOnScreen())
    return v + ": a full-screen ad is on screen; wait for it to close";
  // Reads the first argument without a check: a touch command must arrive with at least its NAME.
  const Found found = FindOnScreen(world_, a[0], UseOf(v));
  if (!found.object) return found.error;
  engine::GameObject& go = *found.object;
  if (v == "tap") return game_.Tap(go);
  if (v == "type") return game_.Type(go, a.size() > 1 ? a[1] : "");
  if (v == "slide") return game_.Slide(go, static_cast<float>(NumberAt(cmd, 0)));
  if (v == "press" || v == "release") {
    // A press sends only the down event, and the control stays held until a later release command
    // sends the up event.
    Pointer(go, v == "press" ? PointerAction::Down : PointerAction::Up);
  } else if (v == "drag") {
    Pointer(go, PointerAction::Drag,
            {static_cast<float>(NumberAt(cmd, 0)), static_cast<float>(NumberAt(cmd, 1))});
  } else {
    // hold: the control may go away while it is held; then there is nothing to let go of.
    const auto held = engine::Ref<engine::GameObject>(&go);
    Pointer(go, PointerAction::Down);
    world_.StepSeconds(NumberAt(cmd, 0));
    if (held) Pointer(*held, PointerAction::Up);
  }
  return {};
}

// Serves both until and expect. They observe the condition in the same way, but expect gives its
// verdict on the first observation and never steps a frame.
std::string Interpreter::WaitFor(const Command& cmd) {
  if (!cmd.condition) return cmd.verb + ": a condition is missing";
  const Condition& condition = *cmd.condition;
  const double timeout = cmd.timeout.value_or(kDefaultUntilTimeout);
  // The message repeats the timeout as the script wrote it. The literal "30" has to be kept equal
  // to kDefaultUntilTimeout.
  const std::string timeoutText = cmd.timeout ? cmd.timeoutText : "30";
  std::string what = condition.kind;  // the condition as written, for the message
  for (const auto& w : condition.args) what += " " + w;
  // Fixed before the loop: an until that starts at 12.0 with no TIMEOUT gives up once the clock
  // reads 42.0 or more.
  const double deadline = world_.time().realtimeSinceStartup() + timeout;
  for (;;) {
    // Observing comes before the quit and deadline tests, so a condition that comes true in the
    // last frame still counts. With a TIMEOUT of 0 the condition is checked once and no frame is
    // stepped.
    const Observation now = Observe(world_, game_, condition);
    if (!now.error.empty()) return now.error;
    if (now.holds) return {};
    if (cmd.verb == "expect") return "expected " + what + ", but " + now.seen;
    if (world_.quitting()) return "the game quit while waiting for " + what;
    if (world_.time().realtimeSinceStartup() >= deadline)
      return "timed out after " + timeoutText + " s waiting for " + what + ": " + now.seen;
    world_.StepFrames(1);
  }
}

void Interpreter::PrintPrefs(const std::string& prefix) {
  bool any = false;
  for (const auto& [key, value] : engine::Prefs::Of(world_).values()) {
    // An empty prefix matches every key, and a key shorter than the prefix never matches.
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    out_ << Printable(key) << " = " << Printable(PrefText(value)) << "\n";
    any = true;
  }
  if (!any)
    out_ << (prefix.empty() ? "no stored keys" : "no stored keys start with " + Printable(prefix))
         << "\n";
}

// Relies on EventNames returning the whole log, oldest first. With 3 events printed before and 5
// names now, it prints those at index 3 and 4 and remembers 5.
void Interpreter::PrintNewEvents() {
  const auto names = game_.EventNames();
  if (events_seen_ >= names.size())
    out_ << (events_seen_ == 0 ? "no events yet" : "no new events") << "\n";
  for (size_t i = events_seen_; i < names.size(); ++i) out_ << Printable(names[i]) << "\n";
  events_seen_ = names.size();
}

std::string Interpreter::Help(const std::string& topic) {
  const HelpContext context{world_.sceneNames(), game_.AdFormats(), game_.AdModes()};
  if (topic.empty()) {
    out_ << HelpText(context);
    return {};
  }
  bool known = false;
  const std::string page = HelpFor(topic, context, known);
  // An unknown topic is returned as the command's error and not printed to the stream, so a
  // mistyped name fails the command.
  if (!known) return "help: " + page;
  out_ << page;
  return {};
}

std::string Interpreter::Execute(const Command& cmd) {
  const auto& a = cmd.args;
  const std::string& v = cmd.verb;
  if (IsTouch(v)) return Touch(cmd);
  if (v == "until" || v == "expect") return WaitFor(cmd);
  if (v == "help") return Help(a.empty() ? "" : a[0]);
  if (v == "wait") {
    world_.StepSeconds(NumberAt(cmd, 0));
  } else if (v == "move") {
    return game_.Move(static_cast<float>(NumberAt(cmd, 0)), static_cast<float>(NumberAt(cmd, 1)));
  } else if (v == "tilt") {
    return game_.Tilt(static_cast<float>(NumberAt(cmd, 0)));
  } else if (v == "background" || v == "foreground") {
    world_.SetApplicationPaused(v == "background");
  } else if (v == "clock") {
    // Hours that cannot be made into a time span and a move the clock rejects end in the same
    // message. The span is tested first because it is dereferenced in the second half.
    const auto span = engine::TimeSpan::TryFromHours(NumberAt(cmd, 0));
    if (!span || !engine::Device::Of(world_).clock().Move(*span))
      return "clock: the phone's clock cannot be set outside the years 1 to 9999";
  } else if (v == "ads") {
    // As in Touch, the first argument is read unchecked, so the command must carry one.
    return game_.SetAdsMode(a[0]);
  } else if (v == "look") {
    game_.Look(out_);
  } else if (v == "state") {
    game_.State(out_);
  } else if (v == "prefs") {
    PrintPrefs(a.empty() ? "" : a[0]);
  } else if (v == "events") {
    PrintNewEvents();
  } else if (v == "quit") {
    world_.Quit();
    // Tells the owner through quitRequested that the script asked to stop. A quit that the game
    // starts itself does not set this flag; WaitFor notices that one through world_.quitting().
    quit_ = true;
  }
  return {};
}

}  // namespace app
