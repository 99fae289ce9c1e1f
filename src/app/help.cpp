/*
 * Builds the text of the help command from two static tables, one for commands and one for
 * conditions. The full listing turns each entry into one padded line, while a single topic is
 * looked up in both tables and expanded into wrapped paragraphs. The name lists are read from the
 * same tables, so a new entry appears in the listing, the lookup and the names at once. Scene
 * names, ad formats and ad modes come from the caller's context. The tables are built on first use
 * and only read afterwards.
 */
#include "app/help.h"

#include <algorithm>
#include <cctype>

namespace app {

namespace {

// The pointers refer to string literals and none may be null. An entry with nothing to add uses ""
// for details, because HelpFor reads the first character to decide whether to print that
// paragraph.
struct Page {
  const char* name;
  const char* usage;
  const char* summary;  // the line in the list
  const char* details;  // what `help NAME` adds
};

// The words a script uses for a touch on a named object.
constexpr const char* kNaming =
    "NAME is an object shown on the screen; where several shown objects carry the name, give the "
    "end of its path (SettingsPanel/CloseBtn). Refused while a full-screen ad is on screen.";

// The function-local static is built on the first call and every call returns the same vector, so
// references and addresses taken from it stay valid. The order here is the order of the printed
// list.
const std::vector<Page>& Commands() {
  static const std::vector<Page> pages = {
      {"tap", "tap NAME", "click the button or toggle on the object NAME", kNaming},
      {"type", "type NAME TEXT", "set an input field's text and end its edit", kNaming},
      {"slide", "slide NAME VALUE", "drag a slider to VALUE, within its range", kNaming},
      {"press", "press NAME", "put a finger on an on-screen control and keep it there", kNaming},
      {"release", "release NAME", "lift the finger off a control", "NAME as for press."},
      {"hold", "hold NAME SECONDS", "press a control, let SECONDS of game time pass, release",
       kNaming},
      {"drag", "drag NAME DX DY", "one drag on the object NAME, moving DX, DY screen pixels",
       kNaming},
      {"move", "move X Y", "the move input of the driver on foot, each from -1 to 1",
       "Fails when no driver is on foot in the scene."},
      {"tilt", "tilt X", "tip the phone sideways, from -1 (left) to 1 (right)", ""},
      {"wait", "wait SECONDS", "let game time pass (0 to 86400 seconds)",
       "The game runs 60 frames a second of game time, as fast as the machine allows."},
      {"until", "until CONDITION [TIMEOUT]",
       "wait until the condition holds (30 s at most, or TIMEOUT)",
       "On a time-out it says what was there instead. See help for the conditions."},
      {"expect", "expect CONDITION", "fail unless the condition holds now",
       "On a failure it says what was there instead."},
      {"background", "background", "the app goes to the background", ""},
      {"foreground", "foreground", "the app comes back from the background", ""},
      {"clock", "clock HOURS", "set the phone's clock forward by HOURS (back when negative)",
       "As a player sets the device time; state shows it."},
      {"ads", "ads MODE[,FORMAT=MODE...]", "how the ad stand-ins answer from now on",
       "e.g. ads fill,rewarded=noreward: every load fills, but videos close without their "
       "reward."},
      {"look", "look", "the screen as a person would see it, with the ads over it",
       "In truck selection it also names the truck on the showroom's turntable."},
      {"state", "state",
       "the scene, coins, time scale, the phone's clock, the driven truck, the HUD markers", ""},
      {"prefs", "prefs [PREFIX]", "the stored keys and values (those starting with PREFIX)", ""},
      {"events", "events", "the analytics events logged since the last events", ""},
      {"quit", "quit", "an orderly quit: the store is saved", ""},
      {"help", "help [NAME]", "this list, or one command or condition explained", ""},
  };
  return pages;
}

// HelpFor searches the commands first, so a condition given the same name as a command would never
// get its own page.
const std::vector<Page>& Conditions() {
  static const std::vector<Page> pages = {
      {"scene", "scene NAME", "the scene NAME is up (built, and its starts ran)", ""},
      {"pref", "pref KEY VALUE", "the store holds VALUE under KEY", ""},
      {"nopref", "nopref KEY", "the store holds nothing under KEY", ""},
      {"text", "text NAME VALUE", "the shown object NAME shows the text VALUE",
       "NAME as for tap; VALUE is the rest of the line."},
      {"shown", "shown NAME", "an object NAME is shown", ""},
      {"hidden", "hidden NAME", "no object NAME is shown (missing counts as hidden)", ""},
      {"timescale", "timescale VALUE", "the game's time scale is VALUE (0 is paused)", ""},
      {"event", "event NAME", "the analytics event NAME has been logged in this run", ""},
  };
  return pages;
}

// The separator goes in only once something has been written, so one name stands alone and an
// empty list gives an empty string.
std::string Join(const std::vector<std::string>& names, const char* separator = ", ") {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : separator) + n;
  return out;
}

std::vector<std::string> Names(const std::vector<Page>& pages) {
  std::vector<std::string> names;
  for (const Page& p : pages) names.emplace_back(p.name);
  return names;
}

// A paragraph broken between words to fit a terminal, every line indented by two spaces.
std::string Wrapped(const std::string& text) {
  // The width counts the indent. A line starts as one space and each word brings another in front
  // of it, which makes the two-space indent of the first word.
  constexpr size_t kWidth = 96;
  std::string out, line = " ";
  size_t pos = 0;
  while (pos < text.size()) {
    // For the last word find returns npos, and the min turns that into the end of the text.
    const size_t end = std::min(text.find(' ', pos), text.size());
    const std::string word = text.substr(pos, end - pos);
    // A line of 90 characters takes a word of 5 (90 + 1 + 5 = 96) but not one of 6. The size test
    // keeps a line without words from being written out, so a word longer than the width gets a
    // line to itself, unbroken.
    if (line.size() > 1 && line.size() + 1 + word.size() > kWidth) {
      out += line + "\n";
      line = " ";
    }
    line += " " + word;
    // Steps over the space. After the last word this is one past the size, which ends the loop
    // before substr could be called out of range.
    pos = end + 1;
  }
  return out + line + "\n";
}

// One line of the list: the usage padded to a column, then the summary.
std::string Line(const Page& p) {
  constexpr size_t kColumn = 28;
  std::string usage = p.usage;
  // "tap NAME" has 8 characters and is padded to 27, so with the indent and the space before it
  // the summary starts after 30 characters. A usage of 27 or more is left whole, and its summary
  // simply starts further right.
  if (usage.size() + 1 < kColumn) usage.resize(kColumn - 1, ' ');
  return "  " + usage + " " + p.summary + "\n";
}

// Has no newline at its end, since HelpText adds one and HelpFor passes the text through Wrapped,
// which ends it itself.
std::string AdsLine(const HelpContext& context) {
  return "Ad modes: " + Join(context.adModes) + "; ad formats: " + Join(context.adFormats);
}

}  // namespace

std::vector<std::string> HelpCommands() {
  return Names(Commands());
}

std::vector<std::string> HelpConditions() {
  return Names(Conditions());
}

// Every line ends in a newline, so the caller can print the result as it is.
std::string HelpText(const HelpContext& context) {
  std::string out = "Commands (one a line; # starts a comment; \"quotes\" keep spaces together):\n";
  for (const Page& p : Commands()) out += Line(p);
  out += "Conditions of until and expect:\n";
  for (const Page& p : Conditions()) out += Line(p);
  out += "Scenes: " + Join(context.scenes) + "\n";
  out += AdsLine(context) + "\n";
  out += "help NAME explains one command or condition.\n";
  return out;
}

// The topic must match a name exactly, case included. With known true the result is a finished
// page ending in a newline; with known false it is a message without one, meant to go into an
// error text.
std::string HelpFor(const std::string& topic, const HelpContext& context, bool& known) {
  known = true;
  for (const auto* pages : {&Commands(), &Conditions()}) {
    for (const Page& p : *pages) {
      if (topic != p.name) continue;
      std::string summary = std::string(p.summary) + ".";
      // The period was appended first, so there is a character at index 0 even for an empty
      // summary. The cast to unsigned char is needed because toupper is undefined for negative
      // char values.
      summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
      std::string out = std::string(p.usage) + "\n" + Wrapped(summary);
      if (*p.details) out += Wrapped(p.details);
      if (topic == "ads") out += Wrapped(AdsLine(context));
      if (topic == "scene") out += Wrapped("Scenes: " + Join(context.scenes));
      // Comparing addresses tells which table the entry came from; it works because Conditions()
      // returns the same static vector each time. For "shown" the added line reads "Used as: until
      // shown NAME [TIMEOUT] | expect shown NAME".
      if (pages == &Conditions())
        out += Wrapped("Used as: until " + std::string(p.usage) + " [TIMEOUT] | expect " + p.usage);
      return out;
    }
  }
  known = false;
  return "there is no command or condition \"" + topic +
         "\"; the commands: " + Join(HelpCommands()) +
         "; the conditions: " + Join(HelpConditions());
}

}  // namespace app
