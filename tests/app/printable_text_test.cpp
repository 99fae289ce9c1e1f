#include "app/printable_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableText, EscapesWhatWouldBreakTheLineOrDriveTheTerminal) {
  struct Case {
    std::string text;
    std::string printed;
  };
  const Case cases[] = {
      {"Ann", "Ann"},
      {"", ""},
      {"Bob\nEve", "Bob\\nEve"},
      {"a\tb\rc", "a\\tb\\rc"},
      {"\x1b[31mred\x1b[0m", "\\e[31mred\\e[0m"},
      {std::string("nul\0inside", 10), "nul\\x00inside"},
      {"bell\x07 del\x7f", "bell\\x07 del\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {"quotes \" stay", "quotes \" stay"},
      // UTF-8 stands as it is; bytes that are not UTF-8 are shown one by one.
      {"Имя 🚚 ünïcödé", "Имя 🚚 ünïcödé"},
      {"\xff\xfe", "\\xff\\xfe"},
      {"cut \xe2\x82", "cut \\xe2\\x82"},
      {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
      {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
      {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
      // Valid characters that act on the terminal or the line.
      {"csi \xc2\x9b"
       "31m",
       "csi \\u{9b}31m"},
      {"line\xe2\x80\xa8sep", "line\\u{2028}sep"},
      {"abc\xe2\x80\xae"
       "fed",
       "abc\\u{202e}fed"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::Printable(c.text), c.printed) << c.printed;
}

}  // namespace
